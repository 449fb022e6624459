/*
 * Paints the audience's view of the competition from the show's current AudienceSlide. A slide is
 * a black screen, an entry's picture with its title and score, a special vote, a review of one
 * entry or of a grid of up to twelve thumbnails, or an award reveal. A strip of judge dots is
 * added while a vote is open. Two caches feed the painting: m_pictures holds full pictures sized
 * to the window, and m_thumbnails holds the grid's cells, kept to the current page. The owner
 * calls SlideChanged and ListChanged when the show or the entry list changes. resizeEvent resizes
 * both caches' boxes, and a cache's Ready signal repaints only when that picture is on screen.
 */
#include "ui/audience/AudienceWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

#include "competition/CompetitionTexts.h"
#include "competition/PictureDecoder.h"

namespace jurex {
namespace {

// The pixel size never goes below 8. For example, 3% of a 200-pixel-high window is 6, which is
// raised to 8.
QFont Font(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(pixels, 8));
  font.setBold(bold);
  return font;
}

// A dark, half-transparent panel behind text over a picture.
void Panel(QPainter& painter, const QRectF& rect) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 190));
  // The corner radius is 12% of the panel's height, so panels of every size keep the same shape.
  const qreal radius = rect.height() * 0.12;
  painter.drawRoundedRect(rect, radius, radius);
}

const QColor kDone(0x5C, 0xFF, 0x5C);  // the console's green: cast, IN
const QColor kOut(0xFF, 0x5C, 0x5C);   // the console's red: OUT
const QColor kAward(0xFF, 0xD7, 0x5C);  // the gold of an award
const QColor kSlide(28, 30, 36);        // the neutral slides: special votes, titles of the reveal

// The grid of the review: four by three.
constexpr int kGridColumns = 4;
constexpr int kGridRows = 3;

}  // namespace

AudienceWindow::AudienceWindow(const AudienceShow& show, const Competition& competition, PictureCache& pictures)
    : QWidget(nullptr), m_show(show), m_competition(competition), m_pictures(pictures) {
  setWindowTitle(tr("Vantor Judging System - Audience"));
  // The opaque-paint attribute holds because paintEvent fills the whole rectangle black before
  // anything else. Automatic fill is off, so Qt does not erase the background a second time.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  resize(800, 450);
  connect(&m_pictures, &PictureCache::Ready, this, &AudienceWindow::PictureReady);
  // Any thumbnail becoming ready repaints the whole window, but only while a review grid is on
  // screen. Thumbnails for other pages do not cause repaints.
  connect(&m_thumbnails, &PictureCache::Ready, this, [this](EntryIndex) {
    if (m_show.Slide().kind == AudienceSlide::Kind::kReview && m_show.Slide().grid) update();
  });
  // The constructor gives the thumbnail cache the list of files before any slide asks for a page.
  ListChanged();
}

void AudienceWindow::SlideChanged() {
  const AudienceSlide& slide = m_show.Slide();
  // On a grid slide the thumbnail cache is told to keep exactly this page's entries, in the
  // slide's order.
  if (slide.kind == AudienceSlide::Kind::kReview && slide.grid) {
    std::vector<EntryIndex> page;
    for (const ShownEntry& shown : slide.shown) page.push_back(shown.entry);
    m_thumbnails.Keep(page);
  }
  update();
}

void AudienceWindow::ListChanged() {
  std::vector<QString> paths;
  // A path's position in this vector is the entry's index. That is how an EntryIndex names the
  // same entry in the thumbnail cache as in the competition's list.
  for (const Entry& entry : m_competition.List().entries) paths.push_back(QString::fromStdString(entry.path));
  m_thumbnails.SetFiles(paths);
}

void AudienceWindow::PictureReady(EntryIndex entry) {
  // The window is repainted only when the picture that just became ready is the one the current
  // slide shows.
  if (m_show.Slide().Picture() == entry) update();
}

void AudienceWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Boxes are in device pixels. An 800x450 window at a ratio of 1.5 asks for pictures that fit
  // 1200x675, and PaintPicture divides them back to logical size.
  m_pictures.SetBox(event->size() * devicePixelRatioF());
  // All grid cells are the same size, so the first of twelve cells gives the thumbnail box. In a
  // window too small for a positive cell, the previous box is kept.
  const QSize cell = GridCells(kGridColumns * kGridRows).front().size().toSize();
  if (!cell.isEmpty()) m_thumbnails.SetBox(cell * devicePixelRatioF());
  // Going through SlideChanged keeps the grid page again for the new box and repaints.
  SlideChanged();
}

void AudienceWindow::paintEvent(QPaintEvent*) {
  // m_paintedPicture is reset on each paint. It ends true only if PaintPicture drew a decoded
  // picture during this paint.
  ++m_paints;
  m_paintedPicture = false;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const AudienceSlide& slide = m_show.Slide();
  // Blackout overrides every slide kind and also hides the vote strip. kDark likewise returns
  // before the strip.
  if (slide.blackout) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  switch (slide.kind) {
    case AudienceSlide::Kind::kDark:
      return;
    case AudienceSlide::Kind::kEntry:
      PaintEntry(painter, slide);
      break;
    case AudienceSlide::Kind::kSpecial:
      PaintSpecial(painter, slide);
      break;
    case AudienceSlide::Kind::kReview:
      if (slide.grid) {
        PaintGrid(painter, slide);
      } else {
        PaintReviewed(painter, slide);
      }
      // The caption is painted after the grid or the single picture, so it sits on top of them.
      PaintReviewCaption(painter, slide);
      break;
    case AudienceSlide::Kind::kReveal:
      PaintReveal(painter, slide);
      break;
  }
  // The judges' strip is painted last, over whatever the slide drew.
  if (slide.voteOpen) PaintStrip(painter, slide);
}

QRectF AudienceWindow::PaintPicture(QPainter& painter, EntryIndex entry) {
  const std::vector<Entry>& entries = m_competition.List().entries;
  QRectF frame = rect();
  // An index past the end of the list paints nothing and returns the whole window as the frame.
  if (entry >= entries.size()) return frame;
  switch (m_pictures.StateOf(entry)) {
    case PictureCache::State::kReady: {
      const QImage picture = m_pictures.Picture(entry);
      // The decoded picture is in device pixels, so its size is divided by the pixel ratio and the
      // result centred. A 1200x600 picture at a ratio of 1.5 in an 800x450 window becomes 800x400
      // at (0, 25).
      const QSizeF size = QSizeF(picture.size()) / devicePixelRatioF();
      frame = QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
      painter.drawImage(frame, picture);
      m_paintedPicture = true;
      break;
    }
    case PictureCache::State::kFailed:
      PaintPlaceholder(painter, entries[entry]);
      break;
    case PictureCache::State::kDecoding:
    case PictureCache::State::kNotKept:
      break;  // black until it is decoded
  }
  // A picture too small for the corners' texts has them in the window's corners.
  if (frame.width() < width() * 0.45 || frame.height() < height() * 0.45) frame = rect();
  return frame;
}

void AudienceWindow::PaintEntry(QPainter& painter, const AudienceSlide& slide) {
  // The title and score are anchored to the frame that PaintPicture returns.
  const QRectF frame = PaintPicture(painter, slide.entry);
  if (slide.entry < m_competition.List().entries.size() && slide.titleShown)
    PaintTitle(painter, m_competition.List().entries[slide.entry], frame);
  if (slide.decided) PaintScore(painter, slide, frame);
  // A round of 0 means no tie-break, so no badge is drawn.
  if (slide.round != 0) PaintRound(painter, slide.round);
}

void AudienceWindow::PaintRound(QPainter& painter, std::size_t round) {
  const qreal h = height();
  const QFont font = Font(static_cast<int>(h * 0.045), true);
  const QString text = tr("Tie-break round %1").arg(round);
  const QFontMetricsF metrics(font);
  const qreal pad = h * 0.015;
  // The badge is as wide as its text plus padding and sits 3% of the height in from the top-left
  // corner.
  const QRectF box(h * 0.03, h * 0.03, metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
  Panel(painter, box);
  painter.setPen(kAward);
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

QString AudienceWindow::CategoryName(const std::string& category) const {
  // An empty category is shown under the shared no-category text.
  return QString::fromStdString(category.empty() ? texts::NoCategory() : category);
}

void AudienceWindow::PaintReviewCaption(QPainter& painter, const AudienceSlide& slide) {
  const qreal h = height();
  const QFont font = Font(static_cast<int>(h * 0.035), true);
  const QString category = slide.allCategories ? tr("All categories") : CategoryName(slide.category);
  const QString order = slide.byScore ? tr("by score") : tr("in entry order");
  // `last` is a 1-based inclusive end. A grid at position 12 showing 12 of 30 entries reads "13-24
  // of 30". A single review at position 4 reads "5 of 30", and a grid showing a single entry uses
  // that same form.
  const std::size_t last = slide.grid ? slide.position + slide.shown.size() : slide.position + 1;
  const QString where = slide.grid && slide.shown.size() > 1
                            ? tr("%1-%2 of %3").arg(slide.position + 1).arg(last).arg(slide.count)
                            : tr("%1 of %2").arg(slide.position + 1).arg(slide.count);
  const QString text = QStringLiteral("%1 \u2013 %2 \u2013 %3").arg(category, order, where);
  const QFontMetricsF metrics(font);
  const qreal pad = h * 0.012;
  const QRectF box(h * 0.03, h * 0.02, metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
  Panel(painter, box);
  painter.setPen(QColor(230, 230, 230));
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, text);
}

void AudienceWindow::PaintReviewed(QPainter& painter, const AudienceSlide& slide) {
  // A single review shows only the first entry of `shown`.
  if (slide.shown.empty()) return;
  const ShownEntry& shown = slide.shown.front();
  const QRectF frame = PaintPicture(painter, shown.entry);
  if (slide.titleShown && shown.entry < m_competition.List().entries.size())
    PaintTitle(painter, m_competition.List().entries[shown.entry], frame);
  PaintStanding(painter, shown, frame);
}

void AudienceWindow::PaintStanding(QPainter& painter, const ShownEntry& shown, const QRectF& frame) {
  const qreal h = height();
  const qreal margin = h * 0.03;
  const qreal pad = h * 0.02;
  const QFont big = Font(static_cast<int>(h * 0.13), true);
  const QFont lineFont = Font(static_cast<int>(h * 0.045), true);
  const QString score = QString::fromStdString(shown.score);
  const QString rank = tr("Rank %1").arg(QString::fromStdString(shown.rank));
  const QString award = QString::fromStdString(shown.award);
  const QFontMetricsF bigMetrics(big);
  const QFontMetricsF lineMetrics(lineFont);
  qreal width = std::max(bigMetrics.horizontalAdvance(score), lineMetrics.horizontalAdvance(rank));
  if (!award.isEmpty()) width = std::max(width, lineMetrics.horizontalAdvance(award));
  // The score uses its ascent plus 30% of its descent, so there is less empty space below the
  // large digits than a full line height would leave.
  const qreal scoreHeight = bigMetrics.ascent() + bigMetrics.descent() * 0.3;
  const qreal lines = award.isEmpty() ? 1 : 2;
  const qreal height = scoreHeight + lines * lineMetrics.height() + 2 * pad;
  // The panel's bottom-right corner is set in from the frame's bottom-right corner by `margin`.
  const QRectF box(frame.right() - margin - width - 2 * pad, frame.bottom() - margin - height, width + 2 * pad, height);
  Panel(painter, box);
  qreal y = box.top() + pad;
  painter.setPen(Qt::white);
  painter.setFont(big);
  painter.drawText(QRectF(box.left(), y, box.width(), scoreHeight), Qt::AlignCenter, score);
  y += scoreHeight;
  painter.setFont(lineFont);
  painter.setPen(QColor(220, 220, 220));
  painter.drawText(QRectF(box.left(), y, box.width(), lineMetrics.height()), Qt::AlignCenter, rank);
  y += lineMetrics.height();
  if (award.isEmpty()) return;
  painter.setPen(kAward);
  painter.drawText(QRectF(box.left(), y, box.width(), lineMetrics.height()), Qt::AlignCenter, award);
}

std::vector<QRectF> AudienceWindow::GridCells(std::size_t count) const {
  // The top 10% of the window is left for the caption, and gaps are 2% of the height. In an
  // 800x450 window the gap is 9 and the top is 45. Cells are (800-45)/4 = 188.75 wide and
  // (450-45-27)/3 = 126 high.
  const qreal top = height() * 0.1;
  const qreal gap = height() * 0.02;
  const qreal cellWidth = (width() - gap * (kGridColumns + 1)) / kGridColumns;
  const qreal cellHeight = (height() - top - gap * kGridRows) / kGridRows;
  std::vector<QRectF> cells;
  // At most twelve cells are made, so any further shown entries are not painted.
  for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(kGridColumns * kGridRows); ++i) {
    const int column = static_cast<int>(i) % kGridColumns;
    const int row = static_cast<int>(i) / kGridColumns;
    cells.emplace_back(gap + column * (cellWidth + gap), top + row * (cellHeight + gap), cellWidth, cellHeight);
  }
  return cells;
}

void AudienceWindow::PaintGrid(QPainter& painter, const AudienceSlide& slide) {
  const std::vector<QRectF> cells = GridCells(slide.shown.size());
  const std::vector<Entry>& entries = m_competition.List().entries;
  const qreal h = height();
  const QFont font = Font(static_cast<int>(h * 0.03), true);
  const QFontMetricsF metrics(font);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const ShownEntry& shown = slide.shown[i];
    // The thumbnail above a line of text: rank, score, award (and the title when shown).
    const QRectF cell = cells[i];
    // The picture area leaves 1.3 text lines free at the bottom of the cell for the caption line.
    const QRectF picture(cell.left(), cell.top(), cell.width(), cell.height() - metrics.height() * 1.3);
    if (m_thumbnails.StateOf(shown.entry) == PictureCache::State::kReady) {
      const QImage image = m_thumbnails.Picture(shown.entry);
      const QSizeF size = QSizeF(FittedSize(image.size(), picture.size().toSize()));
      painter.drawImage(QRectF(picture.center() - QPointF(size.width() / 2, size.height() / 2), size), image);
    } else {
      // Until its thumbnail is ready, a cell shows a grey block inset by 10% of its width on each
      // side.
      painter.fillRect(picture.adjusted(picture.width() * 0.1, 0, -picture.width() * 0.1, 0), QColor(45, 45, 45));
    }
    QString line =
        QStringLiteral("%1   %2").arg(QString::fromStdString(shown.rank), QString::fromStdString(shown.score));
    if (slide.titleShown && shown.entry < entries.size())
      line += QStringLiteral("   ") + QString::fromStdString(entries[shown.entry].title);
    const QRectF text(cell.left(), picture.bottom(), cell.width(), cell.bottom() - picture.bottom());
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString award = QString::fromStdString(shown.award);
    // The award's width plus half a line of spacing is reserved on the right. The rank, score and
    // title are elided into the rest, so they never run under the award.
    const qreal awardWidth = award.isEmpty() ? 0 : metrics.horizontalAdvance(award) + metrics.height() * 0.5;
    painter.drawText(text.adjusted(0, 0, -awardWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(line, Qt::ElideRight, text.width() - awardWidth));
    if (award.isEmpty()) continue;
    painter.setPen(kAward);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, award);
  }
}

void AudienceWindow::PaintReveal(QPainter& painter, const AudienceSlide& slide) {
  const qreal h = height();
  // An empty `shown` list makes this a category's title slide rather than an entry's award.
  if (slide.shown.empty()) {
    // A category's title before its awards.
    painter.fillRect(rect(), kSlide);
    painter.setPen(kAward);
    painter.setFont(Font(static_cast<int>(h * 0.08), true));
    painter.drawText(QRectF(0, h * 0.25, width(), h * 0.18), Qt::AlignCenter, tr("Awards"));
    painter.setPen(QColor(230, 230, 230));
    painter.setFont(Font(static_cast<int>(h * 0.1), true));
    painter.drawText(QRectF(0, h * 0.45, width(), h * 0.2), Qt::AlignCenter, CategoryName(slide.category));
    return;
  }
  const ShownEntry& shown = slide.shown.front();
  const QRectF frame = PaintPicture(painter, shown.entry);
  // The award, large, at the top of the picture.
  const QFont font = Font(static_cast<int>(h * 0.09), true);
  const QFontMetricsF metrics(font);
  const QString award = QString::fromStdString(shown.award);
  const qreal pad = h * 0.02;
  // The box is the award text plus two pads on each side. It is centred on the frame and set 3% of
  // the height below the frame's top.
  const qreal boxWidth = metrics.horizontalAdvance(award) + 4 * pad;
  const QRectF box(frame.center().x() - boxWidth / 2, frame.top() + h * 0.03, boxWidth, metrics.height() + 2 * pad);
  Panel(painter, box);
  painter.setPen(kAward);
  painter.setFont(font);
  painter.drawText(box, Qt::AlignCenter, award);
  // On a reveal the title is shown whatever titleShown says.
  if (shown.entry < m_competition.List().entries.size())
    PaintTitle(painter, m_competition.List().entries[shown.entry], frame);
  PaintStanding(painter, shown, frame);
}

void AudienceWindow::PaintPlaceholder(QPainter& painter, const Entry& entry) {
  const int h = height();
  // The placeholder is a 3:2 frame fitted into 80% of the window, with both diagonals crossed
  // through it.
  const QSize fitted = FittedSize(QSize(3, 2), size() * 0.8);
  const QRectF frame(QPointF((width() - fitted.width()) / 2.0, (h - fitted.height()) / 2.0), QSizeF(fitted));
  painter.fillRect(frame, QColor(45, 45, 45));
  painter.setPen(QPen(QColor(75, 75, 75), 2));
  painter.drawLine(frame.topLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomLeft());
  painter.setPen(QPen(QColor(110, 110, 110), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);

  // The label band is 24% of the height, centred on the frame, and its panel is inset by 20% of
  // the frame width on each side. The entry id sits in the band's upper 62%, and the second line
  // starts 64% down.
  const QRectF label(frame.left(), frame.center().y() - h * 0.12, frame.width(), h * 0.24);
  Panel(painter, label.adjusted(frame.width() * 0.2, 0, -frame.width() * 0.2, 0));
  painter.setPen(Qt::white);
  painter.setFont(Font(static_cast<int>(h * 0.09), true));
  painter.drawText(label.adjusted(0, 0, 0, -label.height() * 0.38), Qt::AlignHCenter | Qt::AlignBottom,
                   tr("Entry %1").arg(QString::fromStdString(entry.id)));
  painter.setPen(QColor(200, 200, 200));
  painter.setFont(Font(static_cast<int>(h * 0.035), false));
  painter.drawText(label.adjusted(0, label.height() * 0.64, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   tr("Picture not available"));
}

void AudienceWindow::PaintSpecial(QPainter& painter, const AudienceSlide& slide) {
  const int h = height();
  painter.fillRect(rect(), kSlide);
  painter.setPen(QColor(220, 220, 220));
  painter.setFont(Font(static_cast<int>(h * 0.09), true));
  painter.drawText(QRectF(0, h * 0.18, width(), h * 0.2), Qt::AlignCenter, tr("Special Vote %1").arg(slide.special));
  if (!slide.decided) return;
  // An "OUT" score is drawn red and any other decided score green.
  painter.setPen(slide.score == "OUT" ? kOut : kDone);
  painter.setFont(Font(static_cast<int>(h * 0.3), true));
  painter.drawText(QRectF(0, h * 0.42, width(), h * 0.4), Qt::AlignCenter, QString::fromStdString(slide.score));
}

void AudienceWindow::PaintStrip(QPainter& painter, const AudienceSlide& slide) {
  std::vector<int> judges;
  // Bit k-1 of judgesInUse stands for judge k, and only judges 1 to 5 are read. For example,
  // 0b10101 gives J1, J3 and J5.
  for (int k = 1; k <= 5; ++k)
    if ((slide.judgesInUse & (1u << (k - 1))) != 0) judges.push_back(k);
  // With no judge in use there is no strip. This also keeps `judges.size() - 1` below from
  // wrapping around.
  if (judges.empty()) return;
  const qreal h = height();
  const qreal d = h * 0.035;
  const qreal gap = d * 0.9;
  const qreal labelHeight = h * 0.026;
  // The strip holds n dots and n-1 gaps, plus one gap at each end. It is centred horizontally, and
  // its bottom sits 3% of the height above the window's bottom.
  const qreal width = static_cast<qreal>(judges.size()) * d + static_cast<qreal>(judges.size() - 1) * gap;
  const QRectF strip((this->width() - width) / 2 - gap, h - h * 0.03 - d - labelHeight - gap, width + 2 * gap,
                     d + labelHeight + gap);
  Panel(painter, strip);
  painter.setFont(Font(static_cast<int>(labelHeight * 0.8), false));
  qreal x = strip.left() + gap;
  for (int judge : judges) {
    // judgesDone uses the same bits. A judge who is done gets a filled green dot; the others get a
    // grey outline.
    const bool done = (slide.judgesDone & (1u << (judge - 1))) != 0;
    const QRectF dot(x, strip.top() + gap * 0.5, d, d);
    painter.setPen(QPen(done ? kDone : QColor(150, 150, 150), d * 0.12));
    painter.setBrush(done ? QBrush(kDone) : Qt::NoBrush);
    painter.drawEllipse(dot.adjusted(d * 0.06, d * 0.06, -d * 0.06, -d * 0.06));
    painter.setPen(QColor(210, 210, 210));
    painter.drawText(QRectF(x - gap / 2, dot.bottom(), d + gap, labelHeight), Qt::AlignCenter,
                     tr("J%1").arg(judge));
    x += d + gap;
  }
}

void AudienceWindow::PaintScore(QPainter& painter, const AudienceSlide& slide, const QRectF& frame) {
  const qreal h = height();
  const qreal margin = h * 0.03;
  const QString score = QString::fromStdString(slide.score);
  const QFont big = Font(static_cast<int>(h * 0.17), true);
  const QFont judgesFont = Font(static_cast<int>(h * 0.045), false);
  QStringList judges;
  // Judge scores are joined by three spaces. An empty list drops the second line and its height
  // from the box.
  for (const std::string& judge : slide.judgeScores) judges << QString::fromStdString(judge);
  const QString judgeLine = judges.join(QStringLiteral("   "));
  const QFontMetricsF bigMetrics(big);
  const QFontMetricsF smallMetrics(judgesFont);
  const qreal pad = h * 0.02;
  const qreal scoreWidth = bigMetrics.horizontalAdvance(score);
  const qreal judgesWidth = judgeLine.isEmpty() ? 0 : smallMetrics.horizontalAdvance(judgeLine);
  const qreal boxWidth = std::max(scoreWidth, judgesWidth) + 2 * pad;
  const qreal scoreHeight = bigMetrics.ascent() + bigMetrics.descent() * 0.3;
  const qreal judgesHeight = judgeLine.isEmpty() ? 0 : smallMetrics.height() + pad * 0.5;
  // The box's bottom-right corner is placed in from the frame's corner, as in PaintStanding.
  const QRectF box(frame.right() - margin - boxWidth, frame.bottom() - margin - scoreHeight - judgesHeight - 2 * pad,
                   boxWidth, scoreHeight + judgesHeight + 2 * pad);
  Panel(painter, box);
  painter.setPen(Qt::white);
  painter.setFont(big);
  painter.drawText(QRectF(box.left(), box.top() + pad, box.width(), scoreHeight), Qt::AlignCenter, score);
  if (judgeLine.isEmpty()) return;
  painter.setPen(QColor(220, 220, 220));
  painter.setFont(judgesFont);
  painter.drawText(QRectF(box.left(), box.top() + pad + scoreHeight + pad * 0.5, box.width(), smallMetrics.height()),
                   Qt::AlignCenter, judgeLine);
}

void AudienceWindow::PaintTitle(QPainter& painter, const Entry& entry, const QRectF& frame) {
  const qreal h = height();
  const qreal margin = h * 0.03;
  const qreal pad = h * 0.018;
  const QFont titleFont = Font(static_cast<int>(h * 0.05), true);
  const QFont authorFont = Font(static_cast<int>(h * 0.035), false);
  const QFontMetricsF titleMetrics(titleFont);
  const QFontMetricsF authorMetrics(authorFont);
  const qreal maxWidth = frame.width() * 0.45;  // clear of the score in the other corner
  const QString title = titleMetrics.elidedText(QString::fromStdString(entry.title), Qt::ElideRight, maxWidth);
  const QString author = authorMetrics.elidedText(QString::fromStdString(entry.author), Qt::ElideRight, maxWidth);
  // Nothing is drawn when both the title and the author are empty.
  if (title.isEmpty() && author.isEmpty()) return;
  const qreal textWidth = std::max(titleMetrics.horizontalAdvance(title), authorMetrics.horizontalAdvance(author));
  // Only lines that are not empty count towards the box's height.
  const qreal textHeight = (title.isEmpty() ? 0 : titleMetrics.height()) + (author.isEmpty() ? 0 : authorMetrics.height());
  // The box sits in the frame's bottom-left corner, across from the score.
  const QRectF box(frame.left() + margin, frame.bottom() - margin - textHeight - 2 * pad, textWidth + 2 * pad,
                   textHeight + 2 * pad);
  Panel(painter, box);
  qreal y = box.top() + pad;
  if (!title.isEmpty()) {
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QRectF(box.left() + pad, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    y += titleMetrics.height();
  }
  if (!author.isEmpty()) {
    painter.setPen(QColor(210, 210, 210));
    painter.setFont(authorFont);
    painter.drawText(QRectF(box.left() + pad, y, textWidth, authorMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     author);
  }
}

}  // namespace jurex
