#pragma once

#include "game/prelude.h"

namespace engine {
class AnimatorController;
class InputField;
class Material;
class Renderer;
class Text;
}  // namespace engine

namespace quellor {

class ButtonAvatarAux;
class ButtonTagResults;
class PoseData;
class TagList1Controller;
class TagList2Controller;
class TagMonitor;

/// The pose browser: finds the library's poses by tag, shows one on the preview characters below it, and edits tags.
/// Space spins the preview; Up and Down step through the results. Tag edits are saved at once.
class PosesManagerController : public Component {
public:
    enum class AvatarColorInManager { RED, BLUE };
    enum class AuxQuantity { NONE, ONE, TWO, THREE };
    enum class TypeOfSearh { SINGLE, DOUBLE };

    Ref<Object> AvatarRed, AvatarBLUE;
    Ref<Renderer> RedMeshRender, BlueMeshRender;
    Ref<Material> RedMaterial, BlueMaterial, InvisibleMaterial;
    // The other characters of a pose for several.
    Ref<Object> AvatarAuxiliar1, AvatarAuxiliar2, AvatarAuxiliar3;
    Ref<Renderer> Aux1MeshRender, Aux2MeshRender, Aux3MeshRender;
    Ref<Material> Aux1Material, Aux2Material, Aux3Material;
    // The alternative models, which stand in for the characters above.
    Ref<Object> AvatarV6, AvatarV6Auxiliar1, AvatarV6Auxiliar2, AvatarV6Auxiliar3;
    Ref<Object> AvatarV7, AvatarV7Auxiliar1, AvatarV7Auxiliar2, AvatarV7Auxiliar3;
    Ref<Renderer> AvatarV6MeshRender, AvatarV7MeshRender;
    Ref<AnimatorController> TPose;

    Ref<TagList1Controller> myTagList1Controller;
    Ref<TagList2Controller> myTagList2Controller;
    Ref<InputField> Tag1InputField, Tag2InputField;
    Ref<InputField> AddTagInputField, RemoveTagInputField, SubstituteAllInputField, NewTagInputField;
    Ref<Text> LastActionMessage, TagsText, currentPoseText;
    Ref<ButtonTagResults> buttonTemplate;  ///< Copies of these two go beside them.
    Ref<ButtonAvatarAux> buttonTemplate2;
    float rotationSpeed = 80;  ///< Degrees a second.

    AvatarColorInManager SelectedAvatarColorInManager = AvatarColorInManager::RED;
    bool avatarHasPoseApplied = false;
    Ref<PoseData> currentViewedPoseData;
    Ref<Object> NecessaryProp;
    List<Ref<PoseData>> Results, Results2;  ///< With the first tag, and with both.
    List<Ref<ButtonTagResults>> ButtonsFound;
    List<std::string> ButtonsFoundTitles;
    int currentButton = 0;
    bool FirstSearch = false;  ///< There has been a result.
    List<Ref<ButtonAvatarAux>> ButtonsFound2;
    AuxQuantity currentAuxQuantity = AuxQuantity::NONE;
    TypeOfSearh currentTypeOfSearch = TypeOfSearh::SINGLE;
    Ref<TagMonitor> myTagMonitor;
    bool PlusRotationOn = false;

    void SingleSearch();
    void DoubleSearch();
    void AddTagToCurrentPoseData();
    void RemoveTagCurrentPoseData();
    void SubstituteTagInAll();
    void ColorAvatarActivatorInManagerRed() { selectColor(AvatarColorInManager::RED); }
    void ColorAvatarActivatorInManagerBlue() { selectColor(AvatarColorInManager::BLUE); }

    // For the pose buttons.

    /// Shows the record's own character and its prop, in place of whatever was shown.
    void view(const Ref<PoseData>& record);
    // Each shows a record on an auxiliary character, and offers a button for it.
    void LoadAux1(const Ref<PoseData>& record) { loadAux(1, record); }
    void LoadAux2(const Ref<PoseData>& record) { loadAux(2, record); }
    void LoadAux3(const Ref<PoseData>& record) { loadAux(3, record); }
    void noteMissingAuxButtons() const;
    static std::string tagLine(const PoseData& record);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// A preview character, and the models that can stand in for it.
    struct Role {
        Ref<Object> avatar;
        Ref<Renderer> renderer;
        Ref<Material> material;
        Ref<Object> v6, v7;
    };

    /// 0 is the selected character, 1 to 3 the auxiliary ones.
    Role role(int number) const;
    void selectColor(AvatarColorInManager color);
    void loadAux(int number, const Ref<PoseData>& record);
    void clearPreview();
    void resetView();
    void beginSearch(TypeOfSearh type);
    void showResults(const List<Ref<PoseData>>& matches);
    void say(std::string message) const;
    void finishTagEdit(std::string message);
    void BuildTagList();
    void InitiateTagList() const;
    void PlusRotation() const;
    void NavigateFast();
    void CheckNewAvatars() const;

    Ref<Object> placedProp;
};

}  // namespace quellor
