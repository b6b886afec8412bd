// Meshes. A small object is lit at its vertices by one sample of the light map; LIGHT_MAP reads it for every pixel.
#if defined(LIT) && (defined(LIGHT_MAP) || defined(SHADOWS))
#define PIXEL_LIGHT
#endif

uniform vec4 uColor;
uniform vec4 uEmission;  // a: foil strength
uniform vec4 uUvPlace;

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef FOIL
VARYING vec2 vFoil;  // phase and strength
#endif
#ifdef PIXEL_LIGHT
// Uniforms are handed on as varyings, which a software renderer reads far more cheaply for each pixel.
flat VARYING vec3 vIndoorLight;
flat VARYING vec3 vOutdoorLight;
flat VARYING vec4 vGlow;  // a: shadow strength
VARYING vec4 vFacing;     // the sunlight that strikes, and in a the two-tone shade
#endif
#ifdef LIGHT_MAP
VARYING vec3 vLightMap;  // z: lamps fade out with height
#elif defined(PIXEL_LIGHT)
flat VARYING vec4 vPlaceLight;
#endif
#ifdef SHADOWS
VARYING vec4 vShadow;  // w: a texel of the map
#endif

// `place` is the lamps' light and, in alpha, the open sky. Lamps fill up what the daylight lacks, so nothing burns out.
vec3 Light(vec3 indoors, vec3 outdoors, vec3 glow, vec4 place, vec4 facing, float sunlit) {
    vec3 daylight = mix(indoors, outdoors, place.a);
    vec3 fill = daylight + place.rgb * (1.1 - daylight);
    return max(fill * facing.a + facing.rgb * sunlit, glow);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aPlaceLight;

// By the cofactors of the matrix, which keep normals true under uneven scale.
vec3 WorldNormal() {
    vec3 x = cross(aRowY.xyz, aRowZ.xyz), y = cross(aRowZ.xyz, aRowX.xyz), z = cross(aRowX.xyz, aRowY.xyz);
    return normalize(vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal))) * (dot(aRowX.xyz, x) < 0.0 ? -1.0 : 1.0);
}

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(uEye.xyz - world);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vColor = aColor * aTint * uColor;

#ifdef TWO_SIDED
    if (dot(normal, toEye) < 0.0) normal = -normal;
#endif
#ifdef TEXTURED
    vUv = aUv * uUvPlace.xy + uUvPlace.zw;
#endif
#ifdef FOIL
    vec3 right = normalize(vec3(aRowX.x, aRowY.x, aRowZ.x)), up = normalize(vec3(aRowX.y, aRowY.y, aRowZ.y));
    vFoil = vec2(FoilPhase(aUv, vec2(dot(toEye, right), dot(toEye, up))), uEmission.a);
#endif
#ifdef GHOST
    float rim = 1.0 - abs(dot(normal, toEye));
    vColor = vec4(uColor.rgb * (0.85 + 0.15 * normal.y + 0.35 * rim), uColor.a * (0.6 + 0.4 * rim * rim));
#endif
#ifdef OUTLINE
    // uUvPlace.x is the width in pixels; y pushes a flat thing's outline behind it.
    gl_Position = uViewProjection * vec4(world - toEye * uUvPlace.y, 1.0);
    vec4 swollen = uViewProjection * vec4(normal, 0.0);
    vec2 outward = (swollen.xy * gl_Position.w - gl_Position.xy * swollen.w) / uPixel.xy;
    gl_Position.xy += outward / max(length(outward), 1e-6) * uPixel.xy * uUvPlace.x * max(gl_Position.w, 0.0);
    vColor = uColor;
#endif

#ifdef LIT
    vec4 facing = vec4(uSunLight.rgb * clamp(dot(normal, uToSun.xyz) * 1.4, 0.0, 1.0),
                       0.87 + dot(normal, vec3(0.065, 0.125, -0.04)) - 0.05 * normal.x * normal.x);
    // What faces down is lit from the warm floor.
    vColor.rgb *= 1.0 + vec3(0.08, 0.07, 0.05) * max(-normal.y, 0.0);
#ifdef PIXEL_LIGHT
    vIndoorLight = uIndoorLight.rgb;
    vOutdoorLight = uOutdoorLight.rgb;
    vGlow = vec4(uEmission.rgb, uSunLight.a);
    vFacing = facing;
#else
    vColor.rgb *= Light(uIndoorLight.rgb, uOutdoorLight.rgb, uEmission.rgb, aPlaceLight, facing, aPlaceLight.a);
#endif
#ifdef LIGHT_MAP
    // A step along the normal tells the two faces of a wall apart.
    vLightMap = vec3((world.xz + normal.xz * 0.2) * uLightMapPlace.xy + uLightMapPlace.zw, 2.0 - world.y * 0.25);
#elif defined(PIXEL_LIGHT)
    vPlaceLight = aPlaceLight;
#endif
#ifdef SHADOWS
    vShadow = vec4((uToShadowMap * vec4(world + normal * uToSun.w * 2.0, 1.0)).xyz, uPixel.z);
#endif
#endif
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D uTexture;
uniform highp sampler2D uLightMap;
uniform highp sampler2DShadow uShadowMap;
#ifdef MIP_BIAS
uniform float uMipBias;
#else
const float uMipBias = 0.0;
#endif
out vec4 oColor;

#ifdef SHADOWS
// Towards the edge of the shadow map, and as shadows fade, the open sky alone decides.
float Sunlit(float openSky) {
#ifdef SOFT_SHADOWS
    vec3 across = vec3(0.9, 0.4, 0.0) * vShadow.w, along = vec3(-0.4, 0.9, 0.0) * vShadow.w;
    float lit = 0.25 * (texture(uShadowMap, vShadow.xyz + across) + texture(uShadowMap, vShadow.xyz - across) +
                        texture(uShadowMap, vShadow.xyz + along) + texture(uShadowMap, vShadow.xyz - along));
#else
    // Two taps half a texel apart, across the texel grid, round off the map's stair steps for one more fetch.
    vec3 nudge = vec3(0.35, 0.35, 0.0) * vShadow.w;
    float lit = 0.5 * (texture(uShadowMap, vShadow.xyz + nudge) + texture(uShadowMap, vShadow.xyz - nudge));
#endif
    vec2 fromCentre = abs(vShadow.xy - 0.5);
    float covered = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 16.0, 0.0, 1.0);
    return mix(openSky, lit, covered * vGlow.a);
}
#else
#define Sunlit(openSky) (openSky)
#endif

// Textures and the result carry their alpha multiplied in.
void main() {
#ifdef TEXTURED
    vec4 paint = texture(uTexture, vUv, uMipBias - 0.5);
#else
    vec4 paint = vec4(1.0);
#endif
#ifdef CUTOUT
    if (paint.a * vColor.a < 0.5) discard;
    paint /= paint.a;
#endif
#ifdef FOIL
    paint.rgb = Foil(paint, vFoil.x, vFoil.y);
#endif
    paint.rgb *= vColor.rgb;

#ifdef LIGHT_MAP
    vec4 place = texture(uLightMap, vLightMap.xy);
    place.rgb *= clamp(vLightMap.z, 0.0, 1.0);
#elif defined(PIXEL_LIGHT)
    vec4 place = vPlaceLight;
#endif
#ifdef PIXEL_LIGHT
    paint.rgb *= Light(vIndoorLight, vOutdoorLight, vGlow.rgb, place, vFacing, Sunlit(place.a));
#endif

#ifdef BLENDED
    oColor = paint * vColor.a;
#else
    oColor = vec4(paint.rgb, 1.0);
#endif
}
#endif
