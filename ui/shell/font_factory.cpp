/*
 * Builds a font whose cell height is the set point size measured at the device context's vertical
 * pixel density; each call to manufacture replaces the font made before.
 */
#include "ui/shell/font_factory.h"

#include <cmath>

#include "foundation/errors/korvande_error.h"
#include "platform/win32_constants.h"

namespace korvande {

void FontFactory::manufacture()
{
    if (device_context_ == nullptr)
        throw KorvandeError("FontFactory::manufacture: no device context");
    const int pixels = device_context_->device_caps(platform::VERTRES);
    const int millimetres = device_context_->device_caps(platform::VERTSIZE);
    // Pixels per inch of the device, from its resolution and its physical height.
    const double pixels_per_inch = millimetres > 0 ? pixels * 25.4 / millimetres : 0.0;
    // E.g. 768 pixels over 203 mm gives about 96.1 per inch, so 10 points becomes 96.1 × 10 / 72 ≈
    // 13.35, which rounds to 13.
    const double height = std::round(pixels_per_inch * point_size_ / 72.0);
    platform::LogFont log_font;
    // A zero, non-finite or oversized height becomes 0.
    log_font.height = std::isfinite(height) && height > 0.0 && height < 1.0e6 ? static_cast<int>(height) : 0;
    log_font.face = secret_face_name_;
    product_font_ = std::make_unique<platform::Font>(log_font);
    manufacture_complete_ = product_font_ != nullptr;
}

}  // namespace korvande
