#include "engine/render/gpu/shader.h"

#include "engine/core/strings.h"

#include <GLES3/gl3.h>

namespace lanternook {
namespace {

constexpr int MaskUnit = 1;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 contour;
uniform vec3 view;
out vec2 vUv;
out vec4 vColor;
#if FIELD
flat out vec2 vRamp;
#endif
#if MASKED
uniform vec4 maskAxes, maskPlace;
out vec2 vInMask;
#endif

void main() {
    gl_Position = vec4(position / view.xy * 2.0 - 1.0, 0.0, 1.0);
    vUv = uv;
    vColor = color;
#if FIELD
    // Coverage goes from none to full across one pixel of the target, and is none where the field ends.
    float gain = max(1.0 / (contour.y * view.z), 0.5 / contour.x);
    vRamp = vec2(gain, 0.5 - contour.x * gain);
#endif
#if MASKED
    vInMask = maskPlace.xy + maskAxes.xy * position.x + maskAxes.zw * position.y;
#endif
})";

constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
#if FIELD
flat in vec2 vRamp;
#endif
#if MASKED
uniform sampler2D mask;
uniform vec4 maskPlace, maskMiddle, maskBorderSteps, maskUv;
in vec2 vInMask;
#endif

void main() {
#if FIELD
    result = vColor * clamp(texture(picture, vUv).r * vRamp.x + vRamp.y, 0.0, 1.0);
#else
    // The bias keeps to the larger level until it is shrunk 1.8 times, so that no level is ever blown up by much. A
    // plain rectangle has no picture.
    result = vUv.x < -4.0 ? vColor : vColor * texture(picture, vUv, -0.35);
#endif
#if MASKED
    vec2 middle = clamp(vInMask, maskMiddle.xy, maskMiddle.zw);
    vec2 beyond = vInMask - middle;
    vec2 at = maskUv.xy + maskUv.zw * (middle - maskMiddle.xy) + maskBorderSteps.xy * min(beyond, 0.0) +
              maskBorderSteps.zw * max(beyond, 0.0);
    vec2 inside = clamp(min(vInMask, maskPlace.zw - vInMask) / fwidth(vInMask) + 0.5, 0.0, 1.0);
    result *= texture(mask, at).a * inside.x * inside.y;
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// A distance in the texture for each unit of a length, which may be zero.
Vec2 Per(Vec2 distance, Vec2 length) {
    return distance / Max(length, {1e-3f, 1e-3f});
}

} // namespace

Shader::Shader(bool isDistanceField, bool isMasked) : _program(glCreateProgram()) {
    const std::string head =
        Format("#version 300 es\n#define FIELD {:d}\n#define MASKED {:d}\n", isDistanceField, isMasked);
    Attach(_program, GL_VERTEX_SHADER, head + VertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, head + FragmentSource);
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        glDeleteProgram(_program);
        throw std::runtime_error(Format("The graphics driver refused a shader: {}", log.data()));
    }
    _view = glGetUniformLocation(_program, "view");
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "mask"), MaskUnit);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use(Vec2 screenSize, float pixelSize) const {
    glUseProgram(_program);
    glUniform3f(_view, screenSize.x, screenSize.y, pixelSize);
}

void Shader::SetMask(const DrawList::Mask& mask, const TextureStore::Placement& placement) const {
    const Rect& pixels = mask.sprite.pixels;
    const Insets& slice = mask.sprite.slice;
    // Along the diagonal of the nine-slice grid, from the bottom left.
    const Vec2 start = placement.Uv({pixels.min.x, pixels.max.y});
    const Vec2 middleStart = placement.Uv({pixels.min.x + slice.left, pixels.max.y - slice.bottom});
    const Vec2 middleEnd = placement.Uv({pixels.max.x - slice.right, pixels.min.y + slice.top});
    const Vec2 end = placement.Uv({pixels.max.x, pixels.min.y});
    const Rect middle{{mask.borders.left, mask.borders.bottom}, mask.size - Vec2{mask.borders.right, mask.borders.top}};

    placement.page->Bind(MaskUnit);
    Set("maskAxes", mask.fromScreen.xAxis, mask.fromScreen.yAxis);
    Set("maskPlace", mask.fromScreen.origin, mask.size);
    Set("maskMiddle", middle.min, Max(middle.min, middle.max));
    Set("maskUv", middleStart, Per(middleEnd - middleStart, middle.Size()));
    Set("maskBorderSteps", Per(middleStart - start, middle.min), Per(end - middleEnd, mask.size - middle.max));
}

void Shader::Set(const char* name, Vec2 first, Vec2 second) const {
    glUniform4f(glGetUniformLocation(_program, name), first.x, first.y, second.x, second.y);
}

} // namespace lanternook
