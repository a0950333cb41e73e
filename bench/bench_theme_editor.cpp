#include <benchmark/benchmark.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_controller.h"
#include "core/theme/theme_studio.h"
#include "ui/theme/pylo_theme_scope_item.h"
#include "ui/themes/theme_editor_state.h"

namespace {

using namespace pylo;

// What the editor page computes again after one accent change: the draft, its scope's paint,
// the accent dots, the contrast check and the preview's words.
void BM_ThemeEditorAccentChange(benchmark::State& state) {
  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  ThemeEditorState editor({settings}, QString());
  PyloThemeScopeItem scope;
  const QStringList accents{QStringLiteral("amber"), QStringLiteral("teal"), QStringLiteral("rose")};
  int turn = 0;
  for (auto _ : state) {
    editor.chooseAccent(accents[turn++ % accents.size()]);
    scope.setTheme(editor.draftValue());
    benchmark::DoNotOptimize(scope.colours()->bg());
    benchmark::DoNotOptimize(editor.accents());
    benchmark::DoNotOptimize(editor.issues());
    benchmark::DoNotOptimize(editor.contrastLine());
    benchmark::DoNotOptimize(editor.previewSummary());
  }
}
BENCHMARK(BM_ThemeEditorAccentChange)->Unit(benchmark::kMicrosecond);

// What the advanced mode computes again after one token edit: every section with its rows and
// its reset link, the inks, the faces, the background chips and the contrast check.
void BM_ThemeEditorAdvancedTokenChange(benchmark::State& state) {
  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  ThemeEditorState editor({settings}, QString());
  editor.setMode(QStringLiteral("advanced"));
  ThemeAdvancedState& advanced = *editor.advanced();
  const Argb colours[] = {0xFF336699, 0xFF993366, 0xFF669933};
  int turn = 0;
  for (auto _ : state) {
    editor.edit(ThemeStudio::withToken(editor.draftTheme(), Brightness::dark, QStringLiteral("hairline"),
                                       colours[turn++ % 3]));
    benchmark::DoNotOptimize(advanced.sections());
    benchmark::DoNotOptimize(advanced.inks());
    benchmark::DoNotOptimize(advanced.faces());
    benchmark::DoNotOptimize(advanced.backgrounds());
    benchmark::DoNotOptimize(editor.issues());
  }
}
BENCHMARK(BM_ThemeEditorAdvancedTokenChange)->Unit(benchmark::kMicrosecond);

}  // namespace
