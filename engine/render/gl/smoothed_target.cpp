#include "engine/render/gl/smoothed_target.h"

#include "engine/core/error.h"

namespace engine::gl {
namespace {

constexpr char kVertex[] = R"(
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A pixel and its four diagonal neighbours tell whether an edge runs through it and which way. A software
// driver runs a shader's every instruction for every pixel, whatever its branches, but it does skip a block
// of pixels that fails the depth test before shading. So the pass that finds the edges is cheap and marks
// them in depth, and the dearer one that smooths them is tested against that mark.
constexpr char kEdge[] = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

const float kLeastContrast = 1.0 / 24.0;  // Below it, an edge is too faint to see stairs on.
const float kRelativeContrast = 1.0 / 8.0;

vec4 middle, upLeftColour, upRightColour, downLeftColour, downRightColour;
float centre, upLeft, upRight, downLeft, downRight, least, most;

float brightness(vec4 colour) {
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114));
}

// Reads the pixel and its four diagonal neighbours, and tells whether an edge runs through it.
bool onEdge() {
    ivec2 place = ivec2(gl_FragCoord.xy);
    ivec2 low = max(place - 1, 0);
    ivec2 high = min(place + 1, textureSize(picture, 0) - 1);
    middle = texelFetch(picture, place, 0);
    upLeftColour = texelFetch(picture, ivec2(low.x, high.y), 0);
    upRightColour = texelFetch(picture, high, 0);
    downLeftColour = texelFetch(picture, low, 0);
    downRightColour = texelFetch(picture, ivec2(high.x, low.y), 0);
    upLeft = brightness(upLeftColour);
    upRight = brightness(upRightColour);
    downLeft = brightness(downLeftColour);
    downRight = brightness(downRightColour);
    centre = brightness(middle);

    least = min(centre, min(min(upLeft, upRight), min(downLeft, downRight)));
    most = max(centre, max(max(upLeft, upRight), max(downLeft, downRight)));
    return most - least >= max(kLeastContrast, most * kRelativeContrast);
}
)";

// Copies the picture as it is, and marks its edges in the depth buffer: nearer than the smoothing pass's
// plane where there is one, farther elsewhere.
constexpr char kMarking[] = R"(
void main() {
    gl_FragDepth = onEdge() ? 0.0 : 1.0;
    result = middle;
}
)";

// Along a long shallow edge, as of a lane marking seen from behind, the steps of the stair are blended over
// several pixels; along a steep one over one. A blend that strays outside the brightness of the neighbours
// has crossed a second edge, and a shorter one is taken instead.
constexpr char kSmoothing[] = R"(
const float kThinShare = 0.6;
const float kLongest = 8.0;               // Pixels along the edge.

vec4 smoothed() {
    // Across the gradient, which is along the edge.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upRight + downRight) - (upLeft + downLeft));
    float damping = max((upLeft + upRight + downLeft + downRight) * (0.25 / 8.0), 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -kLongest, kLongest) * texel;

    vec2 at = gl_FragCoord.xy * texel;
    vec4 near = 0.5 * (texture(picture, at - along / 6.0) + texture(picture, at + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(picture, at - along * 0.5) + texture(picture, at + along * 0.5));
    float farBrightness = brightness(far);
    bool crossed = farBrightness < least || farBrightness > most;

    // A pixel that stands out from all four neighbours alike is a detail thinner than a pixel, such as a far
    // lane marking, which would otherwise flicker in and out as dots. It is given the share of its neighbours
    // that a thin line's coverage would give it.
    vec4 around = 0.25 * (upLeftColour + upRightColour + downLeftColour + downRightColour);
    float lone = clamp(abs(0.25 * (upLeft + upRight + downLeft + downRight) - centre) / max(most - least, 1e-4), 0.0, 1.0);
    lone = smoothstep(0.5, 1.0, lone);
    return mix(crossed ? near : far, around, kThinShare * lone);
}

void main() {
#if MARKED
    onEdge();
    result = smoothed();
#else
    result = onEdge() ? smoothed() : middle;
#endif
}
)";

}  // namespace

void SmoothedTarget::bind(glm::ivec2 size) {
    if (size != size_) {
        size_ = size;
        allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SmoothedTarget::allocate() {
    // The picture keeps its opacity, which the surface may show through where the camera cleared to nothing.
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fail("the graphics driver cannot draw {} by {} pixels", size_.x, size_.y);
    }
}

void SmoothedTarget::resolve() {
    // What was drawn last is not needed again, and a driver need not keep it.
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!smoothing_) prepare();
    for (GLenum feature : {GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    glDepthRangef(0, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(noVertices_);
    const Vec2 texel = 1.0f / Vec2(size_);

    if (marking_) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        marking_->draw(texel);
        // The triangle lies at the middle depth, in front of what is not an edge.
        glDepthFunc(GL_GREATER);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    smoothing_->draw(texel);
    glDisable(GL_DEPTH_TEST);
}

void SmoothedTarget::prepare() {
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    const std::string edge = kEdge;
    if (depthBits > 0) marking_.emplace(edge + kMarking);
    smoothing_.emplace(fmt::format("#define MARKED {:d}\n{}{}", marking_.has_value(), edge, kSmoothing));
}

SmoothedTarget::Pass::Pass(const std::string& fragment)
    : program("", kVertex, fragment.c_str()), texel(program.uniform("texel")) {}

void SmoothedTarget::Pass::draw(Vec2 texelSize) const {
    glUseProgram(program);
    glUniform2fv(texel, 1, &texelSize.x);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
