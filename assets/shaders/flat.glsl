// Draw lists, on the screen and in the world.
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef FOIL
VARYING float vFoil;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aFoil;  // the place on the picture, and the tilt
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec4 uColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(aColor.rgb * uColor.rgb * aColor.a, aColor.a);
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef FOIL
    vFoil = FoilPhase(aFoil.xy, aFoil.zw);
#endif
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D uTexture;
uniform vec4 uEmission;  // a: foil strength
out vec4 oColor;

void main() {
#ifdef TEXTURED
    vec4 paint = texture(uTexture, vUv, -0.5);
#else
    vec4 paint = vec4(1.0);
#endif
#ifdef FOIL
    paint.rgb = Foil(paint, vFoil, uEmission.a);
#endif
    oColor = paint * vColor;
}
#endif
