#pragma once
#include <memory>
#include <string>

#include "platform/device_context.h"
#include "platform/font.h"

namespace korvande {

// Makes a font of a face and a point size for one device context: its cell height is the point
// size at the device's vertical resolution.
class FontFactory {
public:
    void set_device_context(platform::DeviceContext& dc) { device_context_ = &dc; }
    void set_face_name(std::string face) { secret_face_name_ = std::move(face); }
    void set_point_size(double size) { point_size_ = size; }

    // Needs the device context.
    void manufacture();

    bool manufacture_complete() const { return manufacture_complete_; }
    // The font made last; the factory owns it.
    const platform::Font* product_font() const { return product_font_.get(); }
    const std::string& face_name() const { return secret_face_name_; }
    double point_size() const { return point_size_; }

private:
    platform::DeviceContext* device_context_ = nullptr;
    std::string secret_face_name_;
    double point_size_ = 0.0;
    std::unique_ptr<platform::Font> product_font_;
    bool manufacture_complete_ = false;
};

}  // namespace korvande
