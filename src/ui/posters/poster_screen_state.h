#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/posters/song_poster.h"
#include "ui/posters/song_poster_painter.h"
#include "ui/sheets/colour_picker_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// What the poster screen needs of the running program.
struct PosterScreenInputs {
  SongPosterSpec spec;
  std::optional<Argb> tint;
  QUrl site;
  QString displayLanguage = QStringLiteral("en");
  QString trackTitle;
  // Keeps the listener name typed in the overrides for later posters.
  std::function<void(const QString& name)> keepListenerName;
  // Writes the PNG and shares it; gives the failure's text, or none.
  std::function<QCoro::Task<std::optional<QString>>(QImage poster, QString title)> share;
  // The desktop's picture chooser: the chosen file's path, empty when cancelled.
  std::function<QCoro::Task<QString>()> choosePhoto;
};

// The poster screen: the poster being designed, the choices of its chips and the export.
class PosterScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the poster screen's view")
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  Q_PROPERTY(QString theme READ theme NOTIFY changed)
  Q_PROPERTY(bool customBackground READ customBackground NOTIFY changed)
  Q_PROPERTY(QString accent READ accent NOTIFY changed)
  Q_PROPERTY(bool customAccent READ customAccent NOTIFY changed)
  Q_PROPERTY(QString size READ size NOTIFY changed)
  Q_PROPERTY(QVariantList elements READ elements NOTIFY changed)
  Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)
  Q_PROPERTY(double photoOpacity READ photoOpacity WRITE setPhotoOpacity NOTIFY changed)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
  Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
  Q_PROPERTY(QVariantMap overrides READ overrides NOTIFY changed)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

 public:
  explicit PosterScreenState(PosterScreenInputs inputs, QObject* parent = nullptr);

  const SongPosterSpec& spec() const { return inputs_.spec; }
  PosterDerived derived() const { return PosterDerived::from(inputs_.spec, inputs_.tint, inputs_.site); }
  const PosterPictures& pictures() const { return pictures_; }
  const QString& displayLanguage() const { return inputs_.displayLanguage; }

  int revision() const { return revision_; }
  QString theme() const;
  bool customBackground() const { return readPosterColour(inputs_.spec.customBackground).has_value(); }
  QString accent() const;
  bool customAccent() const { return readPosterColour(inputs_.spec.customAccent).has_value(); }
  QString size() const;
  QVariantList elements() const;
  bool hasPhoto() const { return inputs_.spec.backgroundPhoto.has_value(); }
  double photoOpacity() const { return inputs_.spec.photoOpacity; }
  QColor backgroundColor() const { return QColor::fromRgba(derived().backgroundColor); }
  QColor accentColor() const { return QColor::fromRgba(derived().accentColor); }
  QVariantMap overrides() const;
  bool exporting() const { return exporting_; }

  Q_INVOKABLE void setTheme(const QString& name);
  Q_INVOKABLE void setAccent(const QString& name);
  Q_INVOKABLE void setSize(const QString& name);
  Q_INVOKABLE void toggleElement(const QString& key);
  Q_INVOKABLE void setCustomBackground(const QColor& colour);
  Q_INVOKABLE void setCustomAccent(const QColor& colour);
  Q_INVOKABLE void setPhoto(const QString& path);
  Q_INVOKABLE void clearPhoto();
  void setPhotoOpacity(double opacity);
  // The custom chips: the colour picker, starting at the colour drawn now.
  Q_INVOKABLE void pickBackground();
  Q_INVOKABLE void pickAccent();
  Q_INVOKABLE void choosePhoto();
  // The first colour of the cover's tint pair, once known.
  void setTint(std::optional<Argb> tint);
  // The overrides sheet's fields, trimmed; the listener name is kept for later posters.
  Q_INVOKABLE void applyOverrides(const QVariantMap& fields);
  Q_INVOKABLE void share();

  // The PNG's picture at the size preset's export ratio.
  QImage exportPicture() const;

 signals:
  void changed();
  void exportingChanged();
  void colourPickerAsked(pylo::ColourPickerState* picker);

 private:
  void askColour(const QString& title, const QString& detail, Argb initial,
                 void (PosterScreenState::*keep)(const QColor&));
  QCoro::Task<> choosePhotoNow();
  QCoro::Task<> exportNow();
  void redraw();
  bool* flag(const QString& key);

  PosterScreenInputs inputs_;
  PosterPictures pictures_;
  QPointer<ColourPickerState> picker_;
  int revision_ = 0;
  bool exporting_ = false;
};

// The preview: the poster scaled to fit the item.
class SongPosterItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::PosterScreenState* poster READ poster WRITE setPoster NOTIFY posterChanged)

 public:
  explicit SongPosterItem(QQuickItem* parent = nullptr);
  PosterScreenState* poster() const { return poster_; }
  void setPoster(PosterScreenState* poster);
  void paint(QPainter* painter) override;

 signals:
  void posterChanged();

 private:
  QPointer<PosterScreenState> poster_;
};

// Binds the poster screen of one track to the running program.
class PosterScreenView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId MEMBER trackId_ NOTIFY trackIdChanged)
  Q_PROPERTY(pylo::PosterScreenState* poster READ poster NOTIFY stateChanged)

 public:
  explicit PosterScreenView(QQuickItem* parent = nullptr);
  ~PosterScreenView() override;
  PosterScreenState* poster() const { return state_.get(); }

 signals:
  void trackIdChanged();
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QString trackId_;
  std::unique_ptr<PosterScreenState> state_;
};

// The export ratio of a size preset: its scale times 2.5.
double posterExportRatio(PosterSizePreset size);

}  // namespace pylo
