// The host's own few words, which are no part of the game's texts, in each of the game's languages.
#pragma once

#include <array>
#include <string>

#include "core/UTLanguage.h"

namespace host {

// In the order of the game's language numbers, from English on.
using HostWords = std::array<const char*, UTLanguage::LANG_ID>;

inline constexpr HostWords kAdvertisement{
    "Advertisement", "广告", "廣告", "広告", "Реклама", "Werbung", "광고", "Anuncio", "Anúncio", "Publicité", "Iklan",
};

inline constexpr HostWords kSkipWithoutReward{
    "Press Escape to skip it, without the reward",
    "按 Esc 键跳过，但不会获得奖励",
    "按 Esc 鍵跳過，但不會獲得獎勵",
    "Esc キーでスキップできます（報酬はもらえません）",
    "Нажмите Esc, чтобы пропустить, но без награды",
    "Mit Esc überspringen, dann ohne Belohnung",
    "Esc 키로 건너뛸 수 있지만 보상은 없어요",
    "Presiona Esc para saltarlo, sin la recompensa",
    "Aperte Esc para pular, sem a recompensa",
    "Appuyez sur Échap pour le passer, sans la récompense",
    "Tekan Esc untuk melewatinya, tanpa hadiah",
};

inline constexpr HostWords kPictureSavedAs{
    "The picture was saved as",
    "图片已保存至",
    "圖片已儲存至",
    "画像の保存先：",
    "Снимок сохранён в",
    "Das Bild wurde gespeichert unter",
    "사진을 저장한 곳:",
    "La imagen se guardó en",
    "A imagem foi salva em",
    "L'image a été enregistrée sous",
    "Gambar disimpan di",
};

inline std::string hostText(const HostWords& words) {
    const int lang = UTLanguage::getLang();
    return words.at(lang >= UTLanguage::LANG_EN && lang <= UTLanguage::LANG_ID ? lang - 1 : 0);
}

}  // namespace host
