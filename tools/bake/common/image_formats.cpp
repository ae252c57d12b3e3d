/*
 * Converts images to WebP and PNG bytes and WebP bytes back to images. Cairo holds colour
 * multiplied by alpha while the files hold it straight, so each direction needs a conversion: by
 * hand before WebP encoding, and inside the libraries for the other two. Failures throw.
 */
#include "bake/common/image_formats.h"

#include <stdexcept>
#include <vector>
#include <webp/decode.h>
#include <webp/encode.h>

namespace bake {
namespace {

// Divides each channel by alpha, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. Alpha 0 would divide by zero, and 255 changes nothing. No channel may exceed alpha, or its
// result would spill into the next one.
std::uint32_t Straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = AlphaOf(pixel);
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * 255 + alpha / 2) / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

int AppendWebP(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    // Nonzero tells the encoder to go on; 0 would abort it.
    return 1;
}

cairo_status_t AppendPng(void* bytes, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string EncodeWebP(const Image& image, WebPOptions options) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.Width()) * image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (const std::uint32_t pixel : image.Row(y)) {
            pixels.push_back(Straightened(pixel));
        }
    }

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP library does not match its headers");
    }
    config.lossless = options.isLossless;
    config.quality = options.quality;
    config.method = options.effort;

    std::string bytes;
    // Makes the encoder take its input from `argb` rather than from YUV planes.
    picture.use_argb = 1;
    picture.width = image.Width();
    picture.height = image.Height();
    // The picture only borrows this memory, so `pixels` must outlive the encoding. The stride
    // counts pixels, not bytes.
    picture.argb = pixels.data();
    picture.argb_stride = image.Width();
    picture.writer = AppendWebP;
    picture.custom_ptr = &bytes;
    const bool isEncoded = WebPEncode(&config, &picture);
    // Comes before the check, so that the library's own memory is released on failure too.
    WebPPictureFree(&picture);
    if (!isEncoded) {
        throw std::runtime_error("cannot encode a picture as WebP");
    }
    return bytes;
}

Image DecodeWebP(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("not a WebP picture");
    }

    Image image(config.input.width, config.input.height);
    // Blue first in memory, with colour multiplied by alpha, is cairo's layout on a little-endian
    // machine.
    config.output.colorspace = MODE_bgrA;
    // The decoder writes straight into the image's pixels, so there is no buffer to copy or free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {.rgba = cairo_image_surface_get_data(image.Surface()),
                            .stride = cairo_image_surface_get_stride(image.Surface()),
                            .size = image.Row(0).size_bytes() * image.Height()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) {
        throw std::runtime_error("a damaged WebP picture");
    }
    return image;
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    if (cairo_surface_write_to_png_stream(image.Surface(), AppendPng, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a picture as PNG");
    }
    return bytes;
}

} // namespace bake
