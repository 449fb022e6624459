/*
 * Joins several keyboard sources into one: each part's key events and device changes are routed
 * through this source, and each window request is forwarded to every part in order. Device changes
 * that arrive before registration are queued and reported once AnnouncePresentDevices runs.
 * Registration, name and docked keypads come from the first part.
 */
#include "platform/CombinedKeyboardSource.h"

namespace jurex {

CombinedKeyboardSource::CombinedKeyboardSource(std::vector<PlatformKeyboardSource*> parts) : parts_(std::move(parts)) {
  for (PlatformKeyboardSource* part : parts_) {
    // The lambdas capture this, so the destructor must clear them.
    part->SetSink([this](const KeyboardEvent& event) { Deliver(event); });
    part->SetDeviceSink([this](const KeyboardDeviceChange& change) {
      if (IsRegistered()) {
        Report(change);
      } else {
        early_.push_back(change);
      }
    });
  }
}

CombinedKeyboardSource::~CombinedKeyboardSource() {
  for (PlatformKeyboardSource* part : parts_) {
    // The parts outlive this source, so their callbacks must not reach it after it is destroyed.
    part->SetSink(nullptr);
    part->SetDeviceSink(nullptr);
  }
}

void CombinedKeyboardSource::SetTargetWindow(NativeWindow window) {
  for (PlatformKeyboardSource* part : parts_) part->SetTargetWindow(window);
}

void CombinedKeyboardSource::ShowKeypadsForJudges(int judges) {
  for (PlatformKeyboardSource* part : parts_) part->ShowKeypadsForJudges(judges);
}

void CombinedKeyboardSource::PlaceBesideConsole(QWidget& console) {
  for (PlatformKeyboardSource* part : parts_) part->PlaceBesideConsole(console);
}

void CombinedKeyboardSource::FollowRun(JudgingCore* core) {
  for (PlatformKeyboardSource* part : parts_) part->FollowRun(core);
}

QWidget* CombinedKeyboardSource::DockedKeypads() {
  // The first part that has keypads wins; the later parts are not asked.
  for (PlatformKeyboardSource* part : parts_)
    if (QWidget* pads = part->DockedKeypads()) return pads;
  return nullptr;
}

std::optional<KeyboardEvent> CombinedKeyboardSource::RawEventOf(const OrdinaryKeyEvent& key) {
  for (PlatformKeyboardSource* part : parts_)
    if (std::optional<KeyboardEvent> raw = part->RawEventOf(key)) return raw;
  return std::nullopt;
}

bool CombinedKeyboardSource::DoRegister(std::uint32_t flags) {
  // Needs at least one part; the other parts' registration results are ignored.
  if (!parts_.front()->Register(flags)) return false;
  for (std::size_t i = 1; i < parts_.size(); ++i) parts_[i]->Register(flags);
  return true;
}

void CombinedKeyboardSource::AnnouncePresentDevices() {
  std::vector<KeyboardDeviceChange> early;
  // Swapping empties early_ before reporting, so each queued change is reported once.
  early.swap(early_);
  for (const KeyboardDeviceChange& change : early) Report(change);
}

void CombinedKeyboardSource::Report(const KeyboardDeviceChange& change) {
  // Any kind other than arrival is reported as a removal.
  if (change.kind == DeviceChangeKind::kArrived) {
    ReportArrived(change.device, change.port);
  } else {
    ReportRemoved(change.device);
  }
}

}  // namespace jurex
