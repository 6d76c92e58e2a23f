// The disco: colours part towards the screen's edge on the beat, and coloured lights wheel round it.
uniform float lerpInRatio;
uniform float time;

void main() {
    vec2 span = v_frame.zw - v_frame.xy;
    vec2 fromCentre = (v_texCoord - v_frame.xy) / span - 0.5;
    float beat = 1.0 - fract(time * 31.0 / 30.0);
    vec2 shift = fromCentre * span * lerpInRatio * (0.003 + 0.007 * beat * beat);
    vec4 pixel = texture2D(u_texture, v_texCoord);
    pixel.r = texture2D(u_texture, v_texCoord - shift).r;
    pixel.b = texture2D(u_texture, v_texCoord + shift).b;

    vec3 lights = 0.5 + 0.5 * cos(time + 5.0 * fromCentre.x + 3.0 * fromCentre.y + vec3(0.0, 2.094, 4.189));
    float strength = lerpInRatio * min(dot(fromCentre, fromCentre) * 1.3, 0.5);
    gl_FragColor = vec4(min(mix(pixel.rgb, lights, strength), pixel.a), pixel.a) * v_color;
}
