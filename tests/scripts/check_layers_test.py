#!/usr/bin/env python3
"""The layer check on small source trees made for each case."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

# Every tree starts from this one, which keeps the rules.
CLEAN = {
    "core/CMakeLists.txt": "pylo_layer(NAME core DEPENDS Qt6::Core Qt6::Gui)\n# no Qt6::Quick here\n",
    "core/text/words.h": '#pragma once\n#include <QString>\n#include "l10n/lookup.h"\n',
    "domain/track.h": '#include "core/text/words.h"\n',
    "state/CMakeLists.txt": "pylo_layer(NAME state DEPENDS pylo_playback)\n",
    "state/library.cpp": '#include "domain/track.h"\n#include <QObject>\n',
    "ui/CMakeLists.txt": "pylo_layer(NAME ui QML DEPENDS pylo_state Qt6::Quick)\n",
    "ui/kit/item.h": '#include <QQuickItem>\n#include <QtQml/qqmlregistration.h>\n#include "state/library.h"\n',
    "desktop/tray.cpp": '#include "state/library.h"\n',
    "app_start.h": "#pragma once\n",
    "app_start.cpp": '#include "app_start.h"\n#include "ui/kit/item.h"\n#include "desktop/tray.h"\n',
}

# name, files added to the clean tree, the line the check must print (empty: the tree passes)
CASES = [
    ("clean", {}, ""),
    ("upwardInclude", {"core/text/words.cpp": '#include "core/text/words.h"\n#include "ui/kit/item.h"\n'},
     "src/core/text/words.cpp:2: core includes ui/kit/item.h of the layer ui"),
    ("includeOfTheLayerAbove", {"playback/player.h": '#include "state/library.h"\n'},
     "src/playback/player.h:1: playback includes state/library.h of the layer state"),
    ("uiIncludesDesktop", {"ui/kit/tray_item.cpp": '#include "desktop/tray.h"\n'},
     "src/ui/kit/tray_item.cpp:1: ui includes desktop/tray.h of the layer desktop"),
    ("desktopIncludesUi", {"desktop/menu.cpp": '  #  include "ui/kit/item.h"\n'},
     "src/desktop/menu.cpp:1: desktop includes ui/kit/item.h of the layer ui"),
    ("layerIncludesTheApplication", {"state/wiring.cpp": '#include "app_start.h"\n'},
     "src/state/wiring.cpp:1: state includes app_start.h of the layer app"),
    ("quickHeaderInState", {"state/view.h": "#include <QQuickItem>\n"},
     "src/state/view.h:1: state includes the Qt Quick or QML header <QQuickItem>"),
    ("qmlRegistrationInCore", {"core/motion.h": "#include <QtQml/qqmlregistration.h>\n"},
     "src/core/motion.h:1: core includes the Qt Quick or QML header <QtQml/qqmlregistration.h>"),
    ("coreLinksQuick", {"core/CMakeLists.txt": "pylo_layer(NAME core DEPENDS Qt6::Core Qt6::Quick)\n"},
     "src/core/CMakeLists.txt: core links Qt6::Quick"),
    ("playbackLinksQml", {"playback/CMakeLists.txt": "target_link_libraries(pylo_playback PUBLIC\n  Qt6::Qml)\n"},
     "src/playback/CMakeLists.txt: playback links Qt6::Qml"),
    ("dataIsAQmlModule", {"data/CMakeLists.txt": "pylo_layer(NAME data QML DEPENDS pylo_domain)\n"},
     "src/data/CMakeLists.txt: data is declared a QML module"),
    ("domainLinksALayerAbove", {"domain/CMakeLists.txt": "pylo_layer(NAME domain DEPENDS pylo_core pylo_state)\n"},
     "src/domain/CMakeLists.txt: domain links pylo_state of the layer state"),
    ("stateLinksTheUiPlugin", {"state/CMakeLists.txt": "pylo_layer(NAME state DEPENDS pylo_playback pylo_uiplugin)\n"},
     "src/state/CMakeLists.txt: state links pylo_uiplugin of the layer ui"),
]


def run_checker(files):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder) / "src"
        for name, text in files.items():
            path = src / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECKER), str(src)], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        for name, added, expected in CASES:
            with self.subTest(name):
                code, out = run_checker({**CLEAN, **added})
                if expected:
                    self.assertEqual(code, 1, out)
                    self.assertEqual(out.splitlines(), [expected, "1 layer break(s)"])
                else:
                    self.assertEqual((code, out), (0, ""))

    def test_every_break_is_listed(self):
        code, out = run_checker({**CLEAN, "core/a.cpp": '#include "domain/track.h"\n#include "ui/kit/item.h"\n'})
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines()[-1], "2 layer break(s)")

    def test_a_missing_source_folder_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([sys.executable, str(CHECKER), str(pathlib.Path(folder) / "none")],
                                  capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
