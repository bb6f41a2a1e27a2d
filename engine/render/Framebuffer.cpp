/*
 * Attaches a new texture to a GL framebuffer, which stays bound after construction; the texture is
 * shared, so copies of the picture can outlive the framebuffer.
 */
#include "engine/render/Framebuffer.hpp"

#include <GLES2/gl2.h>

namespace tovalune {

Framebuffer::Framebuffer(int width, int height)
    : picture_(Picture::of(std::make_shared<Texture>(width, height))) {
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         picture_.texture->id(), 0);
}

Framebuffer::~Framebuffer() { glDeleteFramebuffers(1, &id_); }

}  // namespace tovalune
