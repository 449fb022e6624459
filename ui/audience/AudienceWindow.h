#pragma once
// The audience screen: a window titled "Vantor Judging System - Audience" that shows what the
// audience show decides (competition/AudienceShow.h): the entry's picture letterboxed on black, the
// judges' strip while they vote, the score in a corner after the vote, titles when the operator
// shows them, the neutral slide of a special vote, a tie-break round's mark, the review (one entry
// with its score and rank, or a grid of thumbnails), the reveal of the awards, or black. It paints
// only from pictures decoded beforehand (PictureCache; the grid's thumbnails from a cache of its
// own), so the next entry is up within one frame of the space bar.
#include <QWidget>

#include "competition/AudienceShow.h"
#include "competition/Competition.h"
#include "competition/PictureCache.h"

namespace jurex {

class AudienceWindow : public QWidget {
  Q_OBJECT

 public:
  AudienceWindow(const AudienceShow& show, const Competition& competition, PictureCache& pictures);

  // The slide changed: painted at the next frame.
  void SlideChanged();
  // Another list was opened (or taken up): the grid's thumbnails are of its entries.
  void ListChanged();
  // How many times the window was painted, and whether the last paint showed the picture of the
  // entry on the slide (benchmarks and tests).
  int PaintCount() const { return m_paints; }
  // The thumbnails of the review's grid.
  PictureCache& Thumbnails() { return m_thumbnails; }
  bool PaintedPicture() const { return m_paintedPicture; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PaintEntry(QPainter& painter, const AudienceSlide& slide);
  void PaintPlaceholder(QPainter& painter, const Entry& entry);
  void PaintSpecial(QPainter& painter, const AudienceSlide& slide);
  void PaintStrip(QPainter& painter, const AudienceSlide& slide);
  // The score and the title go in the lower corners of the picture (frame: where it shows, or the
  // whole window when the picture is too small to hold them).
  void PaintScore(QPainter& painter, const AudienceSlide& slide, const QRectF& frame);
  void PaintTitle(QPainter& painter, const Entry& entry, const QRectF& frame);
  // The picture of an entry as large as fits (or its placeholder); the frame it took.
  QRectF PaintPicture(QPainter& painter, EntryIndex entry);
  void PaintRound(QPainter& painter, std::size_t round);
  void PaintReviewed(QPainter& painter, const AudienceSlide& slide);
  void PaintGrid(QPainter& painter, const AudienceSlide& slide);
  void PaintReveal(QPainter& painter, const AudienceSlide& slide);
  // The review's line at the top: the category, the order and where in it the screen is.
  void PaintReviewCaption(QPainter& painter, const AudienceSlide& slide);
  // The score, the rank and the award in the lower right corner.
  void PaintStanding(QPainter& painter, const ShownEntry& shown, const QRectF& frame);
  QString CategoryName(const std::string& category) const;
  // A picture of the slide's entry was decoded.
  void PictureReady(EntryIndex entry);
  // The grid's cells for this many thumbnails.
  std::vector<QRectF> GridCells(std::size_t count) const;

  const AudienceShow& m_show;
  const Competition& m_competition;
  PictureCache& m_pictures;
  PictureCache m_thumbnails;
  int m_paints = 0;
  bool m_paintedPicture = false;
};

}  // namespace jurex
