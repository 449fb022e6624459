/*
 * Builds an HTML report and a PDF of the same standings from one set of thumbnails, each decoded
 * at twice the given box. In the HTML each thumbnail is a base64 JPEG data URL. The PDF renders
 * the same HTML with resource names that a QTextDocument resolves to the decoded images, laid out
 * on A4 at 96 dpi.
 */
#include "competition/ReportDocument.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QUrl>

#include <map>

#include "competition/CompetitionTexts.h"
#include "competition/PictureDecoder.h"

namespace jurex {
namespace {

// Only a key: the name given to addResource and the one written into the HTML must match.
QString ResourceName(EntryIndex entry) { return QStringLiteral("thumbnail:%1").arg(entry); }

QByteArray JpegOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // JPEG at quality 85; DecodePicture has already flattened any alpha.
  image.save(&buffer, "JPEG", 85);
  return bytes;
}

}  // namespace

ReportFiles MakeReport(const Competition& competition, const Standings& standings, ReportOptions options, QSize box) {
  // The thumbnails of the entries the report ranks; a picture that cannot be read has none.
  std::map<EntryIndex, QImage> thumbnails;
  for (const CategoryStanding& category : standings.categories)
    for (const EntryStanding& s : category.ranked) {
      const std::string& path = competition.List().entries[s.entry].path;
      // Entries without a file get no thumbnail, and the callbacks then return an empty
      // ReportPicture.
      if (path.empty()) continue;
      // Twice the box, so each picture is shown at half its pixel size and stays sharp on paper.
      const DecodedPicture decoded = DecodePicture(QString::fromStdString(path), box * 2);
      if (!decoded.image.isNull()) thumbnails.emplace(s.entry, decoded.image);
    }

  ReportFiles files;
  options.thumbnailWidth = box.width();
  // Captures thumbnails by reference; the callback is only used by the ReportHtml calls below.
  options.thumbnail = [&thumbnails](EntryIndex entry) {
    const auto found = thumbnails.find(entry);
    if (found == thumbnails.end()) return ReportPicture{};
    const QImage& image = found->second;
    const QByteArray data = "data:image/jpeg;base64," + JpegOf(image).toBase64();
    // The shown size is half, rounded up: a 179-pixel-wide image is shown 90 wide.
    return ReportPicture{data.toStdString(), (image.width() + 1) / 2, (image.height() + 1) / 2};
  };
  files.html = QByteArray::fromStdString(ReportHtml(competition, standings, options));

  // Same layout as the HTML report, with resource names in place of data URLs.
  options.thumbnail = [&thumbnails](EntryIndex entry) {
    const auto found = thumbnails.find(entry);
    if (found == thumbnails.end()) return ReportPicture{};
    return ReportPicture{ResourceName(entry).toStdString(), (found->second.width() + 1) / 2,
                         (found->second.height() + 1) / 2};
  };
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // Each thumbnail is registered under the same name the second callback writes into the HTML.
  for (const auto& [entry, image] : thumbnails)
    document.addResource(QTextDocument::ImageResource, QUrl(ResourceName(entry)), image);
  document.setHtml(QString::fromStdString(ReportHtml(competition, standings, options)));

  QBuffer buffer(&files.pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setTitle(QString::fromStdString(texts::report::Title(competition.Choices().name)));
  writer.setCreator(QStringLiteral("Vantor Judging System"));
  // Laid out on the PDF itself, at 96 pixels an inch (the unit of the HTML's sizes): a thumbnail
  // of 90 pixels is 2.4 cm wide on paper, drawn from a picture of twice its size.
  writer.setResolution(96);
  // Zero, since the writer's 15 mm page margins already frame the paint rect.
  document.setDocumentMargin(0);
  document.documentLayout()->setPaintDevice(&writer);
  // Lays the document out on the writer's paint rect in pixels at 96 dpi, so pages break where the
  // printed pages do.
  document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
  document.print(&writer);
  return files;
}

}  // namespace jurex
