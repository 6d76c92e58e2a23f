// The plain look.
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
