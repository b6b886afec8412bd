// One triangle behind everything, drawn last so that only the open sky is paid for.
VARYING vec3 vRay;
flat VARYING vec4 vZenith, vHorizon, vCloud, vSunGlow, vToSun;
flat VARYING vec4 vState;  // cosine and sine of the turn, stars, exposure

#ifdef VERTEX
uniform mat4 uClipToRay;
uniform vec4 uSky[5];

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vRay = (uClipToRay * vec4(corner, 1.0, 0.0)).xyz;
    vZenith = uSky[0];
    vHorizon = uSky[1];
    vCloud = uSky[2];
    vSunGlow = uSky[3];
    vState = uSky[4];
    vToSun = uToSun;
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D uTexture;  // r: cloud, g: its shaded side
out vec4 oColor;

float Star(vec3 ray) {
    vec2 place = ray.xz / (1.0 + abs(ray.y)) * 70.0;
    vec3 hash = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    hash += dot(hash, hash.yxz + 33.33);
    hash = fract((hash.xxy + hash.yzz) * hash.zyx);
    float spot = max(1.0 - length(fract(place) - 0.2 - hash.xy * 0.6) * 9.0, 0.0);
    return spot * max(hash.z * 9.0 - 7.0, 0.0);
}

void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 color = mix(vZenith.rgb, vHorizon.rgb, low * (1.0 - height));

    float sunward = max(dot(ray, vToSun.xyz), 0.0);
    float halo = sunward * sunward;
    halo *= halo;
    halo *= halo;
    halo *= halo;
    color = mix(color, vSunGlow.rgb, (halo * halo * 0.45 + smoothstep(0.9987, 0.9992, sunward) * 0.55) * vSunGlow.a);

    ray.xz = vec2(ray.x * vState.x - ray.z * vState.y, ray.x * vState.y + ray.z * vState.x);
#ifdef STARS
    color += Star(ray) * vState.z * (1.0 - low);
#endif
    vec2 cloud = texture(uTexture, ray.xz / (height + 0.3) * 0.26).rg;
    float cover = smoothstep(0.56, 0.63, cloud.r) * min(height * 7.0, 1.0) * vCloud.a;
    color = mix(color, mix(vCloud.rgb, vZenith.rgb, cloud.g * 0.3), cover);
    oColor = vec4(color * vState.w, 1.0);
}
#endif
