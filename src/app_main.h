#pragma once

#include <QStringList>
#include <QtGlobal>
#include <memory>

class QQmlApplicationEngine;

namespace pylo {
class ChannelRegistry;
}

#if defined(PYLO_APP_LIBRARY)
#define PYLO_APP_EXPORT Q_DECL_EXPORT
#else
#define PYLO_APP_EXPORT Q_DECL_IMPORT
#endif

namespace pylo {

// The application module's one entry point: the host passes its command-line arguments
// (after the program name) and its channel registry, which outlives the returned engine,
// and gets the engine that holds the application's window.
PYLO_APP_EXPORT std::unique_ptr<QQmlApplicationEngine> startApp(const QStringList& args, ChannelRegistry& channels);

}  // namespace pylo
