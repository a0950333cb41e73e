#include "ui/devices/devices_sheet_state.h"

#include <QPointer>

#include "l10n/lookup.h"
#include "state/devices/devices_controller.h"

namespace pylo {

QVariant DeviceRowsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const PyloDevice& device = devices_.at(index.row());
  switch (role) {
    case NameRole: return device.name;
    case IconRole: return iconOf(device.platform);
    case SongLineRole: return songLineOf(device);
    case HasTrackRole: return device.hasTrack();
    case PlayingRole: return device.playing;
    default: return {};
  }
}

QHash<int, QByteArray> DeviceRowsModel::roleNames() const {
  return {{NameRole, "name"}, {IconRole, "icon"}, {SongLineRole, "songLine"}, {HasTrackRole, "hasTrack"},
          {PlayingRole, "playing"}};
}

void DeviceRowsModel::replace(QList<PyloDevice> devices) {
  if (devices == devices_) return;
  beginResetModel();
  devices_ = std::move(devices);
  endResetModel();
}

QString DeviceRowsModel::iconOf(const QString& platform) {
  if (platform == QLatin1String("android") || platform == QLatin1String("ios")) return QStringLiteral("glyphs/phone.svg");
  if (platform == QLatin1String("windows") || platform == QLatin1String("linux"))
    return QStringLiteral("glyphs/computer.svg");
  if (platform == QLatin1String("macos")) return QStringLiteral("glyphs/laptop.svg");
  return QStringLiteral("glyphs/devices.svg");
}

QString DeviceRowsModel::songLineOf(const PyloDevice& device) {
  if (!device.hasTrack()) return L::of().dvIdle();
  return device.artist.isEmpty() ? device.title : device.title + QStringLiteral(" · ") + device.artist;
}

DevicesSheetState::DevicesSheetState(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  refresh();
}

DevicesSheetState::DevicesSheetState(DevicesController& devices, QObject* parent)
    : DevicesSheetState(Ports{[&devices] { return devices.others(); }, [&devices] { return devices.deviceName(); },
                              [&devices](PyloDevice device, RemoteCommand command) {
                                return devices.send(std::move(device), command);
                              },
                              [&devices](PyloDevice device) { return devices.continueHere(std::move(device)); }},
                        parent) {
  connect(&devices, &DevicesController::changed, this, &DevicesSheetState::refresh);
}

QString DevicesSheetState::footer() const {
  const L& words = L::of();
  return words.dvThis() + QStringLiteral(": ") + ports_.deviceName() + QLatin1Char('\n') + words.dvNote();
}

void DevicesSheetState::refresh() {
  rows_.replace(ports_.others());
  emit changed();
}

void DevicesSheetState::playOrPause(int row) {
  if (row < 0 || row >= rows_.rowCount()) return;
  sendTo(row, rows_.devices().at(row).playing ? RemoteCommand::pause : RemoteCommand::play);
}

void DevicesSheetState::sendTo(int row, RemoteCommand command) {
  if (row < 0 || row >= rows_.rowCount()) return;
  QCoro::Task<> sending = ports_.send(rows_.devices().at(row), command);
}

void DevicesSheetState::continueHere(int row) {
  if (row < 0 || row >= rows_.rowCount()) return;
  QCoro::Task<> picking = pickUp(rows_.devices().at(row));
}

QCoro::Task<> DevicesSheetState::pickUp(PyloDevice device) {
  QPointer<DevicesSheetState> self(this);
  const bool here = co_await ports_.continueHere(std::move(device));
  if (!self) co_return;
  const L& words = L::of();
  emit continued(here ? words.dvHandedOver() : words.dvNotHere(), here);
}

}  // namespace pylo
