#include "scene/scene_animation.h"

#include "files/apng_recorder.h"
#include "files/png_writer.h"
#include "scene/scene_painter.h"
#include "view/animation_frames.h"
#include "view/motion_picture.h"
#include "view/path_colours.h"

#include <QByteArray>

#include <new>

namespace quorastel {

namespace {

// The zlib stream that a PNG's image data is: qCompress puts the length
// before it in four bytes.
std::vector<std::uint8_t> Deflated(const std::vector<std::uint8_t> &rows)
{
    const QByteArray compressed = qCompress(reinterpret_cast<const uchar *>(rows.data()),
                                            static_cast<qsizetype>(rows.size()));
    if (compressed.size() < 4)
        throw std::bad_alloc();
    return {compressed.begin() + 4, compressed.end()};
}

} // namespace

SceneAnimation SceneAnimationOf(const Scene &scene, const BeamRun &run, bool coloursBySpeed)
{
    Scene under = scene;
    under.paths = QtPathLayer(scene.picture.size());
    const QImage image = RenderScene(under).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull())
        throw std::bad_alloc();
    SceneAnimation animation;
    animation.size = {image.width(), image.height()};
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    animation.under.reserve(rowBytes * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        animation.under.insert(animation.under.end(), image.constScanLine(y),
                               image.constScanLine(y) + rowBytes);
    animation.colours = PathColours(coloursBySpeed);
    animation.run = run;
    return animation;
}

std::optional<std::vector<std::uint8_t>> AnimatedPngOf(const SceneAnimation &animation,
                                                       const std::function<bool()> &goOn)
{
    MotionPicture picture(animation.under, animation.size, animation.colours, animation.run);
    const MotionTime end = MotionEnd(animation.run, animation.paces);
    ApngRecorder recorder(animation.size.width, animation.size.height);
    const std::vector<AnimationFrame> frames = AnimationFramesOf(end);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (goOn && !goOn())
            return std::nullopt;
        const std::vector<std::uint8_t> rows = recorder.addFrame(
            picture.show(FrameAt(animation.run, frames[f].time, animation.paces)), frames[f].ticks);
        recorder.setCompressed(f, Deflated(rows));
    }
    // The last frame is the ended motion: the still picture.
    const std::span<const std::uint8_t> still =
        picture.show(FrameAt(animation.run, end, animation.paces));
    return recorder.file(
        Deflated(PngRowsOfRgba(still, animation.size.width, animation.size.height)));
}

} // namespace quorastel
