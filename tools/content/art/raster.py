"""SVG to pixels."""

import concurrent.futures
import io

from pipeline.cache import digest, run_tool

_RENDERERS = 4


def render_png(svg):
    return run_tool("rsvg-convert", "--format", "png", input=svg.encode())


def render_images(documents, cache):
    """A PIL image for each SVG document. Each is cached on its own, so one changed frame costs one rendering."""
    from PIL import Image

    def render(svg):
        return Image.open(io.BytesIO(cache.remember(digest("png", svg), lambda: render_png(svg)))).convert("RGBA")

    with concurrent.futures.ThreadPoolExecutor(_RENDERERS) as pool:
        return list(pool.map(render, documents))


def encode_png(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=3)
    return buffer.getvalue()
