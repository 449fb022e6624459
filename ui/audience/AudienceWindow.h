#pragma once
// The audience screen: a window titled "Vantor Judging System - Audience" that shows what the
// audience show decides (competition/AudienceShow.h): the entry's picture letterboxed on black, the
// judges' strip while they vote, the score in a corner after the vote, titles when the operator
// shows them, the neutral slide of a special vote, or black. It paints only from pictures decoded
// beforehand (PictureCache), so the next entry is up within one frame of the space bar.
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
  // How many times the window was painted, and whether the last paint showed the picture of the
  // entry on the slide (benchmarks and tests).
  int PaintCount() const { return m_paints; }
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
  // A picture of the slide's entry was decoded.
  void PictureReady(EntryIndex entry);

  const AudienceShow& m_show;
  const Competition& m_competition;
  PictureCache& m_pictures;
  int m_paints = 0;
  bool m_paintedPicture = false;
};

}  // namespace jurex
