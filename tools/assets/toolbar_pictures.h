// The eleven 16 x 16 toolbar pictures of the main window.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace pomuru::assets {

inline constexpr int kToolbarSize = 16;
inline const QColor kButtonFace(192, 192, 192);
inline const QColor kFlowLight(0, 153, 255);
inline const QColor kFlowDark(0, 0, 255);

struct ToolbarPicture {
    QString fileName;
    QImage picture;
};

// hiryo.bmp, mizukae.bmp, suiryuki0.bmp to suiryuki7.bmp and suiryuon.bmp, in toolbar order.
std::vector<ToolbarPicture> toolbarPictures();

}  // namespace pomuru::assets
