/*
 * Encodes a short synthetic clip with the FFmpeg libraries, so that tests have a video whose size,
 * length and content they choose through the fields. Write sets up the container and the encoder,
 * WriteFrame paints and encodes one picture at a time, and the trailer closes the file. Failures
 * of the guarded steps come back as false.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

/// A light bar that sweeps from left to right over a blue ground.
struct TestVideo {
    int width = 160;
    int height = 90;
    int frames = 20;
    int framesPerSecond = 10;
    const char* container = "mp4";

    bool Write(const std::string& path) const {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* file = nullptr;
        if (avformat_alloc_output_context2(&file, nullptr, container, path.c_str()) < 0) return false;
        AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = {1, framesPerSecond};
        // Containers such as MP4 keep the codec's setup in the file header and not in the packets,
        // so the encoder has to hand it over separately.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVStream* stream = avformat_new_stream(file, nullptr);
        stream->avg_frame_rate = {framesPerSecond, 1};
        // The order matters: the encoder's setup data exists only once it is open, the stream
        // needs it before the header is written, and the header needs an open file. The first
        // failure skips the rest.
        bool isWritten = avcodec_open2(codec, codec->codec, nullptr) == 0 &&
                         avcodec_parameters_from_context(stream->codecpar, codec) >= 0 &&
                         avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
                         avformat_write_header(file, nullptr) >= 0;
        for (int i = 0; isWritten && i < frames; ++i) isWritten = WriteFrame(*file, *codec, i);
        isWritten = isWritten && av_write_trailer(file) == 0;
        // The clean-up runs on failure too; avio_closep accepts a file that was never opened.
        avio_closep(&file->pb);
        avcodec_free_context(&codec);
        avformat_free_context(file);
        return isWritten;
    }

private:
    bool WriteFrame(AVFormatContext& file, AVCodecContext& codec, int index) const {
        AVFrame* frame = av_frame_alloc();
        frame->width = width;
        frame->height = height;
        frame->format = AV_PIX_FMT_YUV420P;
        // Time is counted in frames, since the codec's time base is one frame: at 10 frames per
        // second, picture 5 is shown at 0.5 seconds.
        frame->pts = index;
        // The buffer's size follows from width, height and format, so those are set first. Rows
        // may be padded, which is why pixels are addressed by linesize and not by width.
        av_frame_get_buffer(frame, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The bar is width / frames pixels wide, here 160 / 20 = 8. In picture 3 it covers
                // x from 24 to 31, as 24 * 20 / 160 and 31 * 20 / 160 both give 3.
                frame->data[0][y * frame->linesize[0] + x] = x * frames / width == index ? 235 : 80;
                // The colour planes have half the resolution in both directions, so four pixels
                // write the same sample.
                frame->data[1][y / 2 * frame->linesize[1] + x / 2] = 180;
                frame->data[2][y / 2 * frame->linesize[2] + x / 2] = 100;
            }
        }
        AVPacket* packet = av_packet_alloc();
        // Expects one packet for each picture. An encoder that holds pictures back would give none
        // at first, and the write would fail.
        bool isWritten = avcodec_send_frame(&codec, frame) == 0 && avcodec_receive_packet(&codec, packet) == 0;
        packet->duration = 1;
        // The muxer may choose its own time base for the stream when it writes the header, so
        // times are converted from the codec's.
        av_packet_rescale_ts(packet, codec.time_base, file.streams[0]->time_base);
        isWritten = isWritten && av_write_frame(&file, packet) == 0;
        av_packet_free(&packet);
        av_frame_free(&frame);
        return isWritten;
    }
};
