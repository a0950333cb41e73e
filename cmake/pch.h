// Precompiled for every library and test program: the Qt headers nearly every file includes.
#pragma once
#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
