/*
 * Draws the sky as one triangle without vertex data, using the current environment's colours, a
 * matrix that turns screen positions into rays, and a noise texture shared by all calls. DrawSky
 * sets neither viewport nor depth state, so the caller must have both ready.
 */
#include "engine/render/gl/SkyPass.h"

#include <array>
#include <glm/gtc/noise.hpp>

#include "engine/render/Environment.h"
#include "engine/render/gl/Shaders.h"

namespace {

constexpr int kCloudSide = 128;

// Adds three layers of noise with weights 0.42, 0.176 and 0.074 around 0.5. Each period is a whole
// number equal to its scale, so opposite edges match and the repeated texture shows no seam.
float CloudAt(Vec2 uv) {
    float cloud = 0.5f, weight = 0.42f;
    for (float period : {5.0f, 11.0f, 24.0f}) {
        cloud += glm::perlin(uv * period, Vec2(period)) * weight;
        weight *= 0.42f;
    }
    return cloud;
}

Bitmap MakeClouds() {
    Bitmap clouds(kCloudSide, kCloudSide);
    for (int y = 0; y < kCloudSide; ++y) {
        for (int x = 0; x < kCloudSide; ++x) {
            const float cloud = CloudAt(Vec2(x, y) / float(kCloudSide));
            // The second channel rises from 0 at 0.62 to 1 at 0.85, so a cloud value of 0.735
            // gives 0.5.
            clouds.At(x, y) = Pixel::From({cloud, InverseLerp(0.62f, 0.85f, cloud), 0, 1});
        }
    }
    return clouds;
}

}  // namespace

void DrawSky(const Viewpoint& viewpoint, float exposure) {
    static const TexturePtr clouds =
        Texture::Lazy(kCloudSide, kCloudSide, MakeClouds, {.mipmaps = false, .repeat = true});
    // Having no attributes, it keeps arrays enabled by other draws out of this one.
    static Gpu::Name noVertices(Gpu::Kind::VertexArray);

    const Sky& sky = Environment::Current().sky;
    const float turn = Radians(Environment::Current().skyRotation);
    // Uploaded as five consecutive vectors, so the order must match uSky in the shader.
    const std::array values{Rgba(sky.zenith), Rgba(sky.horizon), Rgba(sky.cloud), Rgba(sky.sunGlow),
                            Vec4(std::cos(turn), std::sin(turn), sky.stars, exposure)};
    Mat4 clipToRay = glm::mat4_cast(viewpoint.rotation);
    // Undoes the lens: at a 90 degree field of view projection[1][1] is 1 and the top edge's ray
    // has slope 1. For TopFirst rows the entry is negative, which flips the rays along with the
    // picture.
    clipToRay[0] /= viewpoint.projection[0][0];
    clipToRay[1] /= viewpoint.projection[1][1];

    const GLuint program = Shaders::Use(Shaders::File::Sky, sky.stars > 0 ? Shaders::kStars : 0u).id;
    glUniform4fv(glGetUniformLocation(program, "uSky"), values.size(), &values[0].x);
    glUniformMatrix4fv(glGetUniformLocation(program, "uClipToRay"), 1, GL_FALSE, &clipToRay[0].x);
    Gpu::BindTexture(Gpu::kPictureUnit, clouds->Upload());
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Gpu::CountDraw(3);
}
