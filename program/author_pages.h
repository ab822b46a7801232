// The author's two web pages: the tool's only settings besides the template.
// Placeholders on reserved example domains, 48 characters each like the originals.
#pragma once

namespace quorvane {

// Opened by a click on the photograph in either window.
inline constexpr char kAuthorBlogPage[] = "https://www.example.com/brindt/blog/default.html";
// Opened by a click on the author's name in the help window; also the link's WebAddress.
inline constexpr char kAuthorForumPage[] = "https://forum.example.org/brindt/profile/12.html";

}  // namespace quorvane
