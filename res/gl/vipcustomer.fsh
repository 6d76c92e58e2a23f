// A VIP is gilded, and edged in gold.
const vec3 kGold = vec3(1.0, 0.8, 0.2);

// Beyond the frame lie other pictures of the sheet.
float coverAt(vec2 offset) {
    vec2 at = v_texCoord + offset * u_pointSize;
    vec2 inside = step(v_frame.xy, at) * step(at, v_frame.zw);
    return texture2D(u_texture, at).a * inside.x * inside.y;
}

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord);
    float reach = 1.3;
    float cover = min(min(coverAt(vec2(reach, 0.0)), coverAt(vec2(-reach, 0.0))),
                      min(coverAt(vec2(0.0, reach)), coverAt(vec2(0.0, -reach))));
    // The soft shadow under the feet stays as it is.
    float solid = smoothstep(0.4, 0.7, pixel.a);
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 gilded = min(mix(pixel.rgb, kGold * light * 1.35, 0.4 * solid), pixel.a);
    gl_FragColor = vec4(mix(gilded, kGold * pixel.a, (1.0 - smoothstep(0.4, 0.9, cover)) * solid), pixel.a) * v_color;
}
