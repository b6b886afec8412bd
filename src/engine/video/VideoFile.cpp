/*
 * Decodes a video file picture by picture into bitmaps. Open runs OpenContainer, OpenCodec and
 * Measure in that order, since each builds on what the one before left in the Decoder, and gives
 * null as soon as one fails. NextFrame asks the codec for a picture, has FeedCodec read on in the
 * file when the codec wants more, and passes the result to ConvertFrame, which shrinks it.
 */
#include "engine/video/VideoFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <mutex>

namespace {

constexpr const char* kContainers = "mov,mp4,matroska,webm";
// Names of decoders, not of formats: avcodec_open2 refuses a decoder that is not listed.
constexpr const char* kCodecs = "h264,hevc,mpeg4,vp8,vp9,libdav1d";
constexpr double kHighestFrameRate = 120;
// Codecs round their buffers up to whole blocks.
constexpr int kMostPixels = (VideoFile::kLongestSide + 64) * (VideoFile::kLongestSide + 64);

bool IsAllowedSize(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= VideoFile::kLongestSide;
}

}  // namespace

struct VideoFile::Decoder {
    // These calls accept null, so a file that failed to open halfway is cleaned up here too.
    ~Decoder() {
        sws_freeContext(scaler);
        av_frame_free(&scaled);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }

    AVFormatContext* container = nullptr;
    // Owned by the container and freed with it.
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* scaled = av_frame_alloc();
};

VideoFile::VideoFile() : m_Decoder(std::make_unique<Decoder>()) {}
// Defined here because the unique_ptr needs the complete Decoder to delete it.
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    std::unique_ptr<VideoFile> video(new VideoFile);
    return video->OpenContainer(file) && video->OpenCodec() && video->Measure() ? std::move(video) : nullptr;
}

bool VideoFile::IsPlayable(const std::filesystem::path& file) {
    constexpr int kThumbnail = 16;
    const std::unique_ptr<VideoFile> video = Open(file);
    // Decodes a single picture, so damage further on in the file goes unnoticed.
    return video && video->NextFrame(kThumbnail);
}

// These containers describe their streams in the header, so no stream has to be decoded to find out about it.
bool VideoFile::OpenContainer(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    // The "file:" prefix keeps a colon in the path from being read as a protocol.
    const int result = avformat_open_input(&m_Decoder->container, ("file:" + file.string()).c_str(), nullptr, &options);
    // The call leaves the options it did not use in the dictionary, so it is freed on failure as
    // well.
    av_dict_free(&options);
    if (result < 0) return false;

    for (AVStream* stream : std::span(m_Decoder->container->streams, m_Decoder->container->nb_streams)) {
        const bool isMoving =
            stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC);
        // The first real video stream wins; cover art, sound and the rest are discarded, so the
        // demuxer can skip them.
        if (isMoving && !m_Decoder->stream) {
            m_Decoder->stream = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
    return m_Decoder->stream != nullptr;
}

bool VideoFile::OpenCodec() {
    const AVCodecParameters* parameters = m_Decoder->stream->codecpar;
    const AVCodec* kind = avcodec_find_decoder(parameters->codec_id);
    // Stored in the Decoder at once, so that it is freed if a later step fails.
    AVCodecContext* codec = m_Decoder->codec = kind ? avcodec_alloc_context3(kind) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, parameters) < 0) return false;
    codec->max_pixels = kMostPixels;
    // A copy, because the context frees this string itself.
    codec->codec_whitelist = av_strdup(kCodecs);
    return avcodec_open2(codec, kind, nullptr) == 0;
}

bool VideoFile::Measure() {
    const AVStream& stream = *m_Decoder->stream;
    m_FrameRate = av_q2d(stream.avg_frame_rate);
    // 300 frames at 25 a second make 12 seconds. Without a frame count the container's duration is
    // used, in units of 1 / AV_TIME_BASE.
    m_Seconds = stream.nb_frames > 0 ? double(stream.nb_frames) / m_FrameRate
                                     : double(m_Decoder->container->duration) / AV_TIME_BASE;
    // An unset frame rate comes out as 0 or NaN and an unset duration as negative; the comparisons
    // are false for all of these.
    return m_FrameRate > 0 && m_FrameRate <= kHighestFrameRate && m_Seconds > 0 && m_Seconds <= kLongestSeconds;
}

std::optional<Bitmap> VideoFile::NextFrame(int longestSide) {
    while (true) {
        // Asked before feeding, since one packet may yield several pictures. Only EAGAIN calls for
        // more data; the end and errors stop the loop.
        const int result = avcodec_receive_frame(m_Decoder->codec, m_Decoder->frame);
        if (result == 0) return ConvertFrame(longestSide);
        if (result != AVERROR(EAGAIN) || !FeedCodec()) return std::nullopt;
    }
}

// At the end of the file an empty packet makes the codec give up the pictures that it still holds.
bool VideoFile::FeedCodec() {
    AVPacket* packet = m_Decoder->packet;
    do {
        av_packet_unref(packet);
        // A read error is treated like the end of the file.
        if (av_read_frame(m_Decoder->container, packet) < 0) return avcodec_send_packet(m_Decoder->codec, nullptr) == 0;
    } while (packet->stream_index != m_Decoder->stream->index);
    return avcodec_send_packet(m_Decoder->codec, packet) == 0;
}

// Through a frame of the library's own, since the scaler may write past the end of a row.
std::optional<Bitmap> VideoFile::ConvertFrame(int longestSide) {
    const AVFrame& frame = *m_Decoder->frame;
    // Checked for each picture, as the size can change in mid-stream.
    if (!IsAllowedSize(frame.width, frame.height)) return std::nullopt;
    // Never enlarges: 1920 by 1080 with a longest side of 640 becomes 640 by 360.
    const float scale = std::min(1.0f, float(longestSide) / float(std::max(frame.width, frame.height)));

    AVFrame& scaled = *m_Decoder->scaled;
    // Drops the last picture's buffer and resets the fields, so it must precede the settings
    // below.
    av_frame_unref(&scaled);
    scaled.format = AV_PIX_FMT_RGBA;
    scaled.width = std::max(1, RoundToInt(float(frame.width) * scale));
    scaled.height = std::max(1, RoundToInt(float(frame.height) * scale));
    SwsContext*& scaler = m_Decoder->scaler;
    // Reuses the scaler while sizes and format stay the same; otherwise it frees the old one and
    // returns another, so the result must be stored back.
    scaler = sws_getCachedContext(scaler, frame.width, frame.height, AVPixelFormat(frame.format), scaled.width,
                                  scaled.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler || av_frame_get_buffer(&scaled, 0) < 0) return std::nullopt;
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, scaled.data, scaled.linesize);

    Bitmap picture(scaled.width, scaled.height);
    for (int y = 0; y < scaled.height; ++y) {
        // Row by row, because linesize may include padding after the pixels.
        std::memcpy(&picture.At(0, y), scaled.data[0] + y * scaled.linesize[0], scaled.width * sizeof(Pixel));
    }
    return picture;
}
