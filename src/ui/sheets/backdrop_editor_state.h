#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "core/util/timer_source.h"
#include "data/backdrop/backdrop_baker.h"
#include "domain/backdrop/backdrop_choice.h"
#include "ui/backdrop/page_backdrop.h"
#include "ui/sheets/colour_picker_state.h"

namespace pylo {

class SettingsController;

// One opening of the backdrop editor: the choice being edited, saved 400 ms after the last
// change so the real backdrop follows; the gradient presets, colours, kind, angle and motion;
// the photo and its effects, each kept within its range. The preview shows the look in a
// backdrop of its own; a photo is decoded once, small, and baked again off the UI thread 60 ms
// after the last edit of a baked value, only the newest bake being shown.
class BackdropEditorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen")
  Q_PROPERTY(QString source READ source NOTIFY changed)
  Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)
  Q_PROPERTY(QUrl photo READ photo NOTIFY changed)
  // {index, label, colours, kind, angle, selected}
  Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
  Q_PROPERTY(QVariantList colours READ colours NOTIFY changed)
  Q_PROPERTY(int kind READ kind NOTIFY changed)
  Q_PROPERTY(QString kindName READ kindName NOTIFY changed)
  Q_PROPERTY(double angle READ angle NOTIFY changed)
  Q_PROPERTY(bool moving READ moving NOTIFY changed)
  Q_PROPERTY(QString motionLine READ motionLine NOTIFY changed)
  // {id, label, value, min, max, valueText}
  Q_PROPERTY(QVariantList sliders READ sliders NOTIFY changed)
  Q_PROPERTY(double vignette READ vignette NOTIFY changed)
  Q_PROPERTY(double focalX READ focalX NOTIFY changed)
  Q_PROPERTY(double focalY READ focalY NOTIFY changed)
  // What the preview paints: none, the gradient, or the photo with its tone.
  Q_PROPERTY(pylo::PageBackdrop* look READ look CONSTANT)
  // The newest preview bake of the photo; null before the first one.
  Q_PROPERTY(QImage previewPicture READ previewPicture NOTIFY previewChanged)
 public:
  struct Ports {
    SettingsController& settings;
    TimerSource& timers = TimerSource::system();
    std::function<void(ColourPickerState*)> pickColour;
    // Asks the desktop for a photo; an empty path when none was chosen.
    std::function<void(std::function<void(const QString& path)>)> choosePhotoFile;
    std::function<void(const QString& message)> toast;
    bool motionAllowed = true;
    // The preview's decode and bake, off the UI thread.
    std::function<QCoro::Task<Expected<RgbaPicture, QString>>(QString path)> decodePreview =
        backdrop_baker::decodePreview;
    std::function<QCoro::Task<Expected<PreviewBake, QString>>(RgbaPicture, PhotoEffects, Argb)> bakePreview =
        backdrop_baker::bakePreview;
  };

  static constexpr std::chrono::milliseconds previewWait{60};

  explicit BackdropEditorState(Ports ports, QObject* parent = nullptr);
  ~BackdropEditorState() override;

  const BackdropSpec& spec() const { return spec_; }
  QString source() const { return backdropSourceName(spec_.source); }
  bool hasPhoto() const;
  QUrl photo() const;
  QVariantList presets() const;
  QVariantList colours() const;
  int kind() const { return int(spec_.gradient.kind); }
  QString kindName() const;
  double angle() const { return spec_.gradient.angle; }
  bool moving() const { return spec_.gradient.moving; }
  QString motionLine() const;
  QVariantList sliders() const;
  double vignette() const { return spec_.photo.vignette; }
  double focalX() const { return spec_.photo.focalX; }
  double focalY() const { return spec_.photo.focalY; }
  PageBackdrop* look() const { return look_; }
  QImage previewPicture() const { return previewImage_; }
  const std::optional<BackdropTone>& previewTone() const { return previewTone_; }
  // The preview's look: the gradient with its colours' tone, or the stored photo with the
  // newest preview's tone; none for no backdrop.
  std::optional<BackdropLook> previewLook() const;

  Q_INVOKABLE void chooseSource(const QString& name);
  Q_INVOKABLE void applyPreset(int index);
  Q_INVOKABLE void chooseKind(const QString& name);
  Q_INVOKABLE void setAngle(double degrees);
  Q_INVOKABLE void toggleMoving();
  Q_INVOKABLE void editColour(int index);
  // "Color 1"… of a colour stop.
  Q_INVOKABLE QString colourName(int index) const;
  // Two colours: the mix halfway between the ends joins them; three: the last goes.
  Q_INVOKABLE void addColour();
  Q_INVOKABLE void removeColour();
  Q_INVOKABLE void setSlider(const QString& id, double value);
  Q_INVOKABLE void resetEffects();
  // A drag over the preview of `dx`, `dy` on a preview of `width` by `height`.
  Q_INVOKABLE void dragFocal(double dx, double dy, double width, double height);
  Q_INVOKABLE void choosePhoto();
  Q_INVOKABLE void removePhoto();
  // Saves a pending change now.
  Q_INVOKABLE void flush();

  static QList<BackdropGradient> presetGradients();
  static QString sliderText(const QString& id, double value);

 signals:
  void changed();
  void previewChanged();

 private:
  void change(BackdropSpec next);
  void showLook();
  void forgetPreview();
  QCoro::Task<> preparePhoto();
  QCoro::Task<> bakePreview();
  void setGradient(BackdropGradient gradient);
  void setEffects(PhotoEffects effects);

  Ports ports_;
  BackdropSpec spec_;
  std::unique_ptr<PendingTimer> saveTimer_;
  std::unique_ptr<PendingTimer> previewTimer_;
  PageBackdrop* look_;
  std::optional<RgbaPicture> decoded_;
  std::optional<QString> decodedPath_;
  QImage previewImage_;
  std::optional<BackdropTone> previewTone_;
  int previewRun_ = 0;
  QPointer<ColourPickerState> picker_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
