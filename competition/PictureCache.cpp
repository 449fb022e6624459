/*
 * Holds decoded pictures for the entries the caller keeps, decoding them one at a time on a
 * private one-thread pool and handing each back to the owning thread through Deliver. A generation
 * counter, raised by each change of files or box, marks older results stale. The shared Wanted
 * block, under its mutex, lets a queued task check whether its entry is still wanted before it
 * decodes. SetFiles and SetBox call Keep again for the entries kept before.
 */
#include "competition/PictureCache.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRunnable>

#include "competition/PictureDecoder.h"

namespace jurex {

PictureCache::PictureCache(QObject* parent) : QObject(parent), m_wanted(std::make_shared<Wanted>()) {
  // One thread, so decodes run one after another in the order Keep queued them.
  m_worker.setMaxThreadCount(1);
}

PictureCache::~PictureCache() {
  // Tasks not yet started are dropped and the running one is waited for, so no task is left
  // running after the cache is destroyed.
  m_worker.clear();
  m_worker.waitForDone();
}

void PictureCache::SetFiles(const std::vector<QString>& paths) {
  m_paths = paths;
  Forget();
}

void PictureCache::SetBox(const QSize& box) {
  if (box == m_box) return;
  m_box = box;
  Forget();
}

void PictureCache::Forget() {
  ++m_generation;
  m_pictures.clear();
  m_decoding.clear();
  // Moved out before Keep refills m_kept, so the same entries are asked for again at the new
  // generation.
  const std::set<EntryIndex> kept = std::move(m_kept);
  m_kept.clear();
  {
    const std::lock_guard<std::mutex> lock(m_wanted->mutex);
    m_wanted->generation = m_generation;
    m_wanted->entries.clear();
    m_wanted->started.clear();  // what is under way now is for the old files or box
  }
  // What was kept is decoded again for the new files or box.
  Keep(std::vector<EntryIndex>(kept.begin(), kept.end()));
}

void PictureCache::Keep(const std::vector<EntryIndex>& entries) {
  std::set<EntryIndex> kept;
  // Indices past the file list are dropped without notice.
  for (EntryIndex entry : entries)
    if (entry < m_paths.size()) kept.insert(entry);
  for (auto it = m_pictures.begin(); it != m_pictures.end();) {
    if (kept.count(it.key()) != 0) {
      ++it;
    } else {
      it = m_pictures.erase(it);
    }
  }
  // Decodes not started yet are asked for again below, in the new order; one under way for an entry
  // still kept goes on.
  m_worker.clear();
  m_kept = kept;
  std::set<EntryIndex> started;
  {
    const std::lock_guard<std::mutex> lock(m_wanted->mutex);
    m_wanted->entries = kept;
    started = m_wanted->started;
  }
  // Rebuilt from what the worker reports as started: a kept entry already being decoded stays
  // kDecoding and is not queued a second time.
  m_decoding.clear();
  for (EntryIndex entry : started)
    if (kept.count(entry) && !m_pictures.contains(entry)) m_decoding.insert(entry);
  // With an empty box nothing is decoded, and kept entries report kNotKept until a box is set.
  if (m_box.isEmpty()) return;
  for (EntryIndex entry : entries) {
    if (entry >= m_paths.size() || m_pictures.contains(entry) || m_decoding.count(entry)) continue;
    // An entry without a file is held as failed at once, with no decode, and Ready is emitted
    // before Keep returns.
    if (m_paths[entry].isEmpty()) {
      m_pictures.insert(entry, Held{QImage(), true});
      emit Ready(entry);
      continue;
    }
    m_decoding.insert(entry);
    const QString path = m_paths[entry];
    const QSize box = m_box;
    const quint64 generation = m_generation;
    std::shared_ptr<Wanted> wanted = m_wanted;
    m_worker.start(QRunnable::create([this, entry, path, box, generation, wanted] {
      {
        const std::lock_guard<std::mutex> lock(wanted->mutex);
        // A stale or no longer kept task returns without decoding; Keep has already taken its
        // entry out of m_decoding.
        if (wanted->generation != generation || wanted->entries.count(entry) == 0) return;
        // Marked under the lock, so a Keep running meanwhile keeps the entry kDecoding instead of
        // queuing it again.
        wanted->started.insert(entry);
      }
      const DecodedPicture decoded = DecodePicture(path, box);
      // Handed back on the cache's thread; a cache destroyed meanwhile drops it.
      QMetaObject::invokeMethod(
          this, [this, entry, generation, image = decoded.image] { Deliver(entry, generation, image); },
          Qt::QueuedConnection);
    }));
  }
}

void PictureCache::Deliver(EntryIndex entry, quint64 generation, const QImage& image) {
  {
    const std::lock_guard<std::mutex> lock(m_wanted->mutex);
    // Cleared even for a stale result, so a later Keep may queue the entry again.
    m_wanted->started.erase(entry);
  }
  // Results of an older generation, for an entry no longer kept, or for one already held are
  // dropped.
  if (generation != m_generation || m_kept.count(entry) == 0 || m_pictures.contains(entry)) return;
  m_decoding.erase(entry);
  // A null image is held as failed: StateOf gives kFailed and Picture gives the null image.
  m_pictures.insert(entry, Held{image, image.isNull()});
  emit Ready(entry);
}

PictureCache::State PictureCache::StateOf(EntryIndex entry) const {
  if (const auto it = m_pictures.constFind(entry); it != m_pictures.constEnd())
    return it->failed ? State::kFailed : State::kReady;
  if (m_decoding.count(entry) != 0) return State::kDecoding;
  return State::kNotKept;
}

QImage PictureCache::Picture(EntryIndex entry) const {
  const auto it = m_pictures.constFind(entry);
  return it == m_pictures.constEnd() ? QImage() : it->image;
}

void PictureCache::WaitForDecoding() {
  // Posted Deliver calls are run by hand, so m_decoding drains without a running event loop.
  while (!m_decoding.empty()) {
    m_worker.waitForDone(50);
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

}  // namespace jurex
