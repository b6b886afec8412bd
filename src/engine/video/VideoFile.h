#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>

/// The pictures of a video on disk, one after the other; its sound is not read. The file is not trusted: only MP4 and
/// WebM or Matroska with the usual codecs are opened, and nothing that a file refers to. Every call may take a while.
class VideoFile {
public:
    static constexpr int kLongestSide = 1920;
    static constexpr double kLongestSeconds = 600;

    /// Null for a file that is missing, damaged, of another kind, too large or too long.
    static std::unique_ptr<VideoFile> Open(const std::filesystem::path& file);
    /// It opens, and its first picture can be read.
    static bool IsPlayable(const std::filesystem::path& file);
    ~VideoFile();

    double FrameRate() const { return m_FrameRate; }
    double Seconds() const { return m_Seconds; }
    /// Scaled down to `longestSide` if need be. Nothing at the end, or where the file is damaged.
    std::optional<Bitmap> NextFrame(int longestSide);

private:
    struct Decoder;

    VideoFile();
    bool OpenContainer(const std::filesystem::path& file);
    bool OpenCodec();
    bool Measure();
    bool FeedCodec();
    std::optional<Bitmap> ConvertFrame(int longestSide);

    std::unique_ptr<Decoder> m_Decoder;
    double m_FrameRate = 0;
    double m_Seconds = 0;
};
