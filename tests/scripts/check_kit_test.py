#!/usr/bin/env python3
"""The kit check on small trees made for each case, against the required body font."""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-kit"


def body_font():
    listed = subprocess.run(["dpkg", "-L", "fonts-dejavu-core"], capture_output=True, text=True).stdout
    return next((line for line in listed.splitlines() if line.endswith("/DejaVuSans.ttf")), None)


FONT = body_font()

# Every tree starts from this one, which keeps the rules: the kit's wrapper makes the stock
# control, a screen uses the wrapper, texts the font has, a language's own writing in its own
# file, and a character the kit draws as a picture.
CLEAN = {
    "qml/widgets/PyloSlider.qml": "import QtQuick.Controls\nSlider {\n    id: root\n}\n",
    "qml/screens/Page.qml": 'Item {\n    PyloSlider { from: 0 }\n    Text { text: "Drift \\u2191 \u00e9" }\n'
                            '    // Slider { }\n    /* TextField {\n    } */\n    Text { text: "Slider { \\"" }\n}\n',
    "l10n/en.json": json.dumps({"hold": "Hold \u23ee"}),
    "l10n/ja.json": json.dumps({"hold": "\u518d\u751f\u3002"}),
    "l10n/keys.json": json.dumps([{"key": "hold", "note": "\u2398"}]),
    "src/ui/glyphs/in_text.json": json.dumps({"\u23ee": "skip_previous"}),
}

# name, files added to the clean tree, the line the check must print (empty: the tree passes)
CASES = [
    ("clean", {}, ""),
    ("stockSliderInAScreen", {"qml/screens/Deck.qml": "Item {\n    Slider {\n    }\n}\n"},
     "qml/screens/Deck.qml:2: the stock Slider; the kit's PyloSlider wraps it"),
    ("stockFieldAsADelegate", {"qml/sheets/Tags.qml": "ListView {\n  delegate: TextField { }\n}\n"},
     "qml/sheets/Tags.qml:2: the stock TextField; the kit's PyloTextField wraps it"),
    ("qualifiedStockSwitch", {"qml/Row.qml": "Item { C.Switch {} }\n"},
     "qml/Row.qml:1: the stock Switch; the kit's PyloSwitch wraps it"),
    ("checkBoxHasTheKitsSwitch", {"qml/Row.qml": "Column {\n\n    CheckBox { }\n}\n"},
     "qml/Row.qml:3: the stock CheckBox; the kit's PyloSwitch wraps it"),
    ("aWrapperMakesOnlyItsOwnControl", {"qml/widgets/PyloSlider.qml": "Slider {\n    TextField {}\n}\n"},
     "qml/widgets/PyloSlider.qml:2: the stock TextField; the kit's PyloTextField wraps it"),
    ("escapedGlyphInAQmlText", {"qml/sheets/Show.qml": 'SheetOption {\n    icon: "\\u2398"\n}\n'},
     'qml/sheets/Show.qml:2: U+2398 "\u2398" is in none of the app\'s fonts'),
    ("longEscapeInAQmlText", {"qml/Empty.qml": "EmptyState { icon: '\\u{1F399}' }\n"},
     'qml/Empty.qml:1: U+1F399 "\U0001F399" is in none of the app\'s fonts'),
    ("glyphAfterAMultiLineComment", {"qml/Note.qml": "/* one\n two */\nText { text: `\u23ed` }\n"},
     'qml/Note.qml:3: U+23ED "\u23ed" is in none of the app\'s fonts'),
    ("glyphInTheCatalogue", {"l10n/de.json": json.dumps({"copy": "Kopieren \u2398"})},
     'l10n/de.json: copy: U+2398 "\u2398" is in none of the app\'s fonts'),
    ("hanOutsideItsLanguage", {"l10n/en.json": json.dumps({"hold": "\u518d"})},
     'l10n/en.json: hold: U+518D "\u518d" is in none of the app\'s fonts'),
    ("hangulInJapanese", {"l10n/ja.json": json.dumps({"hold": "\uc7ac"})},
     'l10n/ja.json: hold: U+C7AC "\uc7ac" is in none of the app\'s fonts'),
]


def run_checker(files, root_name="tree"):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder) / root_name
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECKER), str(root), "--font", FONT],
                              capture_output=True, text=True, timeout=120)
        return done.returncode, done.stdout


@unittest.skipIf(FONT is None, "fonts-dejavu-core is not installed")
class KitCheck(unittest.TestCase):
    def test_cases(self):
        for name, added, expected in CASES:
            with self.subTest(name):
                code, out = run_checker({**CLEAN, **added})
                if expected:
                    self.assertEqual(code, 1, out)
                    self.assertEqual(out.splitlines(), [expected, "1 kit break(s)"])
                else:
                    self.assertEqual((code, out), (0, ""))

    def test_every_break_is_listed(self):
        code, out = run_checker({**CLEAN, "qml/A.qml": 'Item {\n    Slider {}\n    Text { text: "\\u2398" }\n}\n'})
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines()[-1], "2 kit break(s)")

    def test_a_tree_without_qml_is_an_error(self):
        code, out = run_checker({"l10n/en.json": "{}"})
        self.assertEqual(code, 2, out)


if __name__ == "__main__":
    unittest.main()
