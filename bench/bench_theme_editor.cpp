#include <benchmark/benchmark.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_controller.h"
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

}  // namespace
