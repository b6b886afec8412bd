// Put before every shader. Variants are chosen with defines, because a software renderer pays for both arms of a branch.
precision highp float;

// Mirrors ViewUniforms in Shaders.h.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uToShadowMap;
    vec4 uEye;
    vec4 uOutdoorLight;
    vec4 uIndoorLight;
    vec4 uSunLight;       // a: shadow strength
    vec4 uToSun;          // w: a shadow texel in metres
    vec4 uLightMapPlace;  // world xz * xy + zw = uv
    vec4 uPixel;          // xy: a pixel in clip space, z: a shadow texel in uv
};

// Where a surface stands in the foil's pattern, from its uv and how it is tilted against the eye.
float FoilPhase(vec2 uv, vec2 tilt) {
    return uv.x * 0.55 + uv.y * 0.8 + tilt.x * 2.2 + tilt.y * 1.7;
}

vec3 Foil(vec4 paint, float phase, float strength) {
    vec3 wave = abs(fract(phase + vec3(0.0, 0.333, 0.667)) * 2.0 - 1.0);
    vec3 rainbow = wave * wave * (3.0 - 2.0 * wave);
    float glint = max(1.0 - abs(fract(phase * 0.7) - 0.5) * 9.0, 0.0);
    // The rainbow shows most on the pale parts of the print: over a monster's own strong colours it would turn them
    // muddy.
    float brightest = max(max(paint.r, paint.g), max(paint.b, 1e-3));
    float pale = 1.0 - (brightest - min(min(paint.r, paint.g), paint.b)) / brightest;
    vec3 sheen = paint.rgb * (0.8 + 0.2 * rainbow) + paint.a * (0.45 * pale * rainbow + 0.4 * glint * glint);
    return mix(paint.rgb, sheen, strength);
}
