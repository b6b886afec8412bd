/*
 * Declares the render types and their shared pointers by name, so that headers can do without full
 * definitions.
 */
#pragma once

#include <memory>

class Bitmap;
class Camera;
class DrawList;
class Drawable;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleEmitter;
class RenderView;
class SkyBlender;
class Texture;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
