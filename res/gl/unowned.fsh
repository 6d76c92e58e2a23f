// What the player does not own yet: pale, grey and a little see-through. It comes tinted dark, which `kLift` makes up for.
const float kLift = 1.6;
const vec3 kDarkest = vec3(0.30, 0.31, 0.36);
const float kOpacity = 0.85;

void main() {
    vec4 pixel = texture2D(u_texture, v_texCoord) * v_color;
    float light = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(kDarkest * pixel.a + kLift * light, pixel.a) * kOpacity;
}
