#pragma once
// The report's two files, made from its HTML (competition/ReportHtml.h): the HTML file with the
// thumbnails inside it (data: URIs, so that it can be uploaded or mailed as it is), and the PDF,
// the same HTML laid out on A4 pages by Qt's text document and written by QPdfWriter. Thumbnails
// are decoded from the entries' pictures, upright and converted to sRGB as the audience saw them.
#include <QByteArray>
#include <QSize>
#include <QString>

#include "competition/ReportHtml.h"

namespace jurex {

struct ReportFiles {
  QByteArray html;
  QByteArray pdf;
};

// options.thumbnail is set here; box: the largest size of a thumbnail as the report shows it, in
// pixels of 1/96 inch (the picture itself has twice as many, for print).
ReportFiles MakeReport(const Competition& competition, const Standings& standings, ReportOptions options,
                       QSize box = QSize(72, 48));

}  // namespace jurex
