#pragma once
// The compiled-in pictures: the logo bitmaps and the application icon.
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace jurex {

// Bitmap resource id (IDB_SPLASH_LOGO, IDB_ABOUT_LOGO, IDB_MAIN_LOGO) as an image at its own
// pixel size; a null image for an unknown id. Works without a GUI application.
QImage LoadBitmapImage(int id);
// The same as a pixmap; needs a GUI application.
QPixmap LoadBitmapResource(int id);
// Icon resource IDR_MAINFRAME in all its sizes; needs a GUI application.
QIcon LoadAppIcon();

}  // namespace jurex
