// A boosted machine: a rainbow runs up it once a second, so the clock's wrap at 20 s does not show.
uniform float time;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    vec2 place = (v_texCoord - v_frame.xy) / (v_frame.zw - v_frame.xy);
    float phase = fract(time) + place.y + 0.4 * place.x;
    vec3 rainbow = 0.62 + 0.38 * cos(6.2832 * (phase + vec3(0.0, 0.333, 0.667)));
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(min(mix(pixel.rgb, rainbow * light * 1.5, 0.7), pixel.a), pixel.a);
}
