#pragma once

#include "bake/common/image.h"

#include <string>
#include <string_view>

namespace bake {

struct WebPOptions {
    bool isLossless = false;
    /// 0 to 100. For a lossless picture this is how hard to search for a smaller file.
    float quality = 85;
    /// 0 (fastest) to 6 (smallest).
    int effort = 2;
};

/// The bytes of a WebP file, with straight alpha. The alpha is never lossy.
std::string EncodeWebP(const Image& image, WebPOptions options = {});

Image DecodeWebP(std::string_view bytes);

std::string EncodePng(const Image& image);

} // namespace bake
