// Resources loaded by path (without extension) from one resource root, each cached for the process.
// Pictures, fonts and clips are cheap handles: backends decode their bytes when first drawn or played.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class Object;
class World;

// A named image resource; its name is the last piece of its path.
class Picture {
public:
    Picture(std::string path, std::filesystem::path file, int width, int height);
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 NativeSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Nine-slice insets in picture pixels (panels and buttons stretch without distorting their rims).
    Insets slice;
    // Backend cache slot (a texture); owned and freed by the backend.
    mutable void* backendData = nullptr;
private:
    std::string path_;
    std::string name_;
    std::filesystem::path file_;
    int width_ = 0;
    int height_ = 0;
};

class Font {
public:
    Font(std::string path, std::filesystem::path file);
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
private:
    std::string path_;
    std::string name_;
    std::filesystem::path file_;
};

class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file, double seconds);
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
    double Seconds() const { return seconds_; }
    mutable void* backendData = nullptr;
private:
    std::string path_;
    std::string name_;
    std::filesystem::path file_;
    double seconds_ = 0.0;
};

// A template: a registered builder that makes a ready object tree (a dialog, a card, a box).
// The builder creates objects and components and sets their fields; the world then brings
// the tree to life (Created, later Started).
class Prefab {
public:
    using Builder = std::function<Object*(World& world)>;
    Prefab(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }
    Object* Build(World& world) const;
private:
    std::string path_;
    std::string name_ = path_.substr(path_.find_last_of('/') + 1);
    Builder builder_;
};

class Resources {
public:
    explicit Resources(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    // Each returns null (and logs one line, once per path) when nothing is found.
    const Picture* LoadPicture(const std::string& path);
    const Font* LoadFont(const std::string& path);
    const AudioClip* LoadClip(const std::string& path);
    const Prefab* LoadTemplate(const std::string& path);
    // A template built once and kept outside every scene: read-only shared data (picture boxes).
    // Its components get no callbacks.
    Object* LoadAsset(const std::string& path, World& world);

    void RegisterTemplate(const std::string& path, Prefab::Builder builder);
    bool HasTemplate(const std::string& path) const;
    // The file a path resolves to (trying the known extensions, then following a "<path>.link"
    // file whose text is another resource path), or empty.
    std::filesystem::path Resolve(const std::string& path, std::initializer_list<const char*> extensions) const;

    // Every picture handed out so far (backends free their textures through it).
    template <class F> void ForEachPicture(F f) const { for (auto& [k, p] : pictures_) if (p) f(*p); }
    template <class F> void ForEachClip(F f) const { for (auto& [k, c] : clips_) if (c) f(*c); }

private:
    void Missing(const std::string& kind, const std::string& path);
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Picture>> pictures_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<std::string, std::unique_ptr<Prefab>> templates_;
    std::map<std::string, Object*> assets_;
    std::map<std::string, bool> reported_;
};

// Reads the pixel size from a PNG, JPEG or WebP header; false when the file is none of them.
bool ReadImageSize(const std::filesystem::path& file, int* width, int* height);
// Reads the length in seconds of a PCM WAV file; negative when it is not one.
double ReadWavSeconds(const std::filesystem::path& file);

}  // namespace engine
