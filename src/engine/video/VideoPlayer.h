#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>

/// Plays a video file, silently and over and over, into the `Image` on its node. It runs in real time. The pictures
/// are decoded on another thread; one that is late is shown late, and no frame waits for it.
class VideoPlayer : public Component {
public:
    ~VideoPlayer() override;

    /// `whenPrepared` hears the video's length with its first picture, or 0 if it cannot be played.
    void Play(const std::filesystem::path& file, std::function<void(float seconds)> whenPrepared = {});
    void Stop();
    bool IsPlaying() const { return m_Feed != nullptr; }
    int FramesShown() const { return m_FramesShown; }

    /// Larger pictures are scaled down to this.
    int m_LongestSide = 960;

private:
    struct Feed;

    void Update() override;
    void WhenDisabled() override { Stop(); }
    void Show(Bitmap picture);

    std::shared_ptr<Feed> m_Feed;
    std::function<void(float)> m_WhenPrepared;
    TexturePtr m_Texture;
    double m_UntilNextFrame = 0;
    int m_FramesShown = 0;
};
