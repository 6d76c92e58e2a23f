// The sprite's silhouette in one colour.
uniform vec4 color;

void main() {
    gl_FragColor = vec4(color.rgb, 1.0) * color.a * texture2D(u_texture, v_texCoord).a * v_color.a;
}
