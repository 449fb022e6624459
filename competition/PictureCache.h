#pragma once
// The decoded pictures of the entries near the cursor, for one box size. Pictures are decoded on a
// worker thread of the cache's own, in the order asked for, and handed back on the thread that owns
// the cache (Ready). Only the entries asked to be kept are held: the memory of an evening of 300
// entries is that of the few pictures around the cursor. The thumbnails of the entry list are a
// cache of their own that keeps every entry at a small box.
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "competition/Entries.h"

namespace jurex {

class PictureCache : public QObject {
  Q_OBJECT

 public:
  explicit PictureCache(QObject* parent = nullptr);
  ~PictureCache() override;

  // The picture file of each entry (by its index); an empty path has no picture. Forgets every
  // picture decoded so far.
  void SetFiles(const std::vector<QString>& paths);
  // The box the pictures are decoded for, in device pixels. Another box forgets every picture.
  void SetBox(const QSize& box);
  QSize Box() const { return m_box; }

  // Keeps these entries and forgets every other; those not decoded yet are decoded, in this order
  // (before any asked for earlier that has not started).
  void Keep(const std::vector<EntryIndex>& entries);

  enum class State { kNotKept, kDecoding, kReady, kFailed };
  State StateOf(EntryIndex entry) const;
  // The decoded picture, or a null image unless kReady.
  QImage Picture(EntryIndex entry) const;
  // How many pictures are held decoded.
  int HeldCount() const { return static_cast<int>(m_pictures.size()); }
  // Waits until every decode asked for has been handed back (tests and benchmarks).
  void WaitForDecoding();

 signals:
  // A kept entry's picture was decoded, or failed (it then shows a placeholder).
  void Ready(jurex::EntryIndex entry);

 private:
  struct Held {
    QImage image;
    bool failed = false;
  };
  void Deliver(EntryIndex entry, quint64 generation, const QImage& image);
  void Forget();

  std::vector<QString> m_paths;
  QSize m_box;
  QHash<EntryIndex, Held> m_pictures;
  std::set<EntryIndex> m_kept;
  std::set<EntryIndex> m_decoding;
  quint64 m_generation = 0;
  // What the worker may still decode: a picture no longer kept is skipped before it is decoded.
  struct Wanted {
    std::mutex mutex;
    quint64 generation = 0;
    std::set<EntryIndex> entries;
    std::set<EntryIndex> started;  // being decoded now
  };
  std::shared_ptr<Wanted> m_wanted;
  QThreadPool m_worker;
};

}  // namespace jurex
