/*
 * Paces pictures decoded in the background onto the node's `Image`. `Play` creates a `Feed` that
 * the player and the decoding task share; the task fills its queue and `Update` empties it by real
 * time. The mutex guards the queue and `isCancelled`, while `hasEnded` is atomic and read without
 * it. `Stop` cancels the feed and lets go of it without waiting, and the task's own reference
 * keeps it alive until decoding returns.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Background.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoFile.h"

#include <condition_variable>
#include <deque>

/// The few pictures between the decoding thread and the player.
struct VideoPlayer::Feed {
    static constexpr size_t kPicturesAhead = 4;

    struct Picture {
        Bitmap bitmap;
        double seconds;
        double videoSeconds;
    };

    void Decode(const std::filesystem::path& file, int longestSide) {
        while (DecodeOnce(file, longestSide)) continue;
        hasEnded = true;
    }

    /// Whether it is worth starting over.
    bool DecodeOnce(const std::filesystem::path& file, int longestSide) {
        const std::unique_ptr<VideoFile> video = VideoFile::Open(file);
        if (!video) return false;
        bool hadPicture = false;
        while (std::optional<Bitmap> bitmap = video->NextFrame(longestSide)) {
            std::unique_lock lock(mutex);
            // Cancelling has to be part of the condition, or a decoder facing a full queue would
            // sleep on after `Stop`.
            hasRoom.wait(lock, [this] { return isCancelled || pictures.size() < kPicturesAhead; });
            if (isCancelled) return false;
            pictures.push_back({std::move(*bitmap), 1 / video->FrameRate(), video->Seconds()});
            hadPicture = true;
        }
        // A pass without a single picture ends the loop in `Decode`; otherwise a file that opens
        // but yields nothing would be reopened endlessly.
        return hadPicture;
    }

    std::optional<Picture> Take() {
        const std::lock_guard lock(mutex);
        if (pictures.empty()) return std::nullopt;
        Picture picture = std::move(pictures.front());
        pictures.pop_front();
        hasRoom.notify_one();
        return picture;
    }

    void Cancel() {
        const std::lock_guard lock(mutex);
        isCancelled = true;
        hasRoom.notify_one();
    }

    std::mutex mutex;
    std::condition_variable hasRoom;
    std::deque<Picture> pictures;
    bool isCancelled = false;
    std::atomic<bool> hasEnded = false;
};

VideoPlayer::~VideoPlayer() { Stop(); }

void VideoPlayer::Play(const std::filesystem::path& file, std::function<void(float)> whenPrepared) {
    Stop();
    // Has to follow `Stop`, which clears the callback.
    m_WhenPrepared = std::move(whenPrepared);
    m_UntilNextFrame = 0;
    m_FramesShown = 0;
    m_Feed = std::make_shared<Feed>();
    Background::Start([feed = m_Feed, file, longestSide = m_LongestSide] { feed->Decode(file, longestSide); });
}

void VideoPlayer::Stop() {
    if (m_Feed) std::exchange(m_Feed, nullptr)->Cancel();
    m_WhenPrepared = nullptr;
}

void VideoPlayer::Update() {
    if (!m_Feed) return;
    // Read before the queue is emptied. Read afterwards, it could turn true just after a last
    // picture was queued, and that picture would be lost.
    const bool hasEnded = m_Feed->hasEnded;
    std::optional<Feed::Picture> newest;
    // Overdue pictures are taken but not shown. With 0.04 s pictures and a frame of 0.1 s, the
    // wait goes from 0 to -0.1, -0.06, -0.02 and 0.02: three are taken and the third is shown.
    for (m_UntilNextFrame -= Time::RealDelta(); m_UntilNextFrame <= 0;) {
        std::optional<Feed::Picture> next = m_Feed->Take();
        if (!next) break;
        m_UntilNextFrame += next->seconds;
        newest = std::move(next);
    }
    const bool isStarved = !newest && m_UntilNextFrame <= 0;
    // Forgets the time lost to a slow decoder, so that later pictures are not rushed to catch up.
    m_UntilNextFrame = std::max(m_UntilNextFrame, 0.0);
    if (!newest && !(isStarved && hasEnded)) return;

    // Taken out first because `Stop` clears the member, and because the callback may itself call
    // `Play` and set a new one.
    const std::function<void(float)> whenPrepared = std::exchange(m_WhenPrepared, nullptr);
    newest ? Show(std::move(newest->bitmap)) : Stop();
    if (whenPrepared) whenPrepared(newest ? float(newest->videoSeconds) : 0);
}

void VideoPlayer::Show(Bitmap picture) {
    ++m_FramesShown;
    if (m_Texture) {
        m_Texture->SetBitmap(std::move(picture));
    } else {
        m_Texture = Texture::FromBitmap(std::move(picture), {.mipmaps = false});
    }
    if (Image* image = GetNode().Get<Image>()) image->SetSprite(m_Texture);
}
