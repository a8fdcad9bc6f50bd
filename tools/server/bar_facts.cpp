#include "server/bar_facts.h"

namespace korvel::server {
namespace {

// Each Spanish line says what the English line at the same place says.
const char* const english[] = {
    "The word \"cocktail\" was defined in print in 1806, in a New York newspaper: spirits, sugar, water and bitters.",
    "Stirring chills a drink made only of spirits and keeps it clear; shaking adds air and clouds it.",
    "A classic Margarita is tequila, lime juice and orange liqueur, often served in a glass with a salted rim.",
    "The Mojito comes from Cuba: white rum, lime, sugar, mint and soda water.",
    "Angostura bitters were first made in 1824 in the Venezuelan town of Angostura, today Ciudad Bolívar.",
    "Tequila is distilled from the blue agave plant, grown in designated regions of Mexico such as Jalisco.",
    "Shaking with ice chills a drink and waters it down at the same time: that water is part of the recipe.",
    "Bourbon must be made in the United States from at least 51 percent corn and aged in new charred oak.",
    "The Piña Colada has been the official drink of Puerto Rico since 1978.",
    "Only sparkling wine from the Champagne region of France may be sold as Champagne.",
    "Gin takes its main flavour from juniper berries.",
    "Muddling presses fruit or herbs gently to free their juice and oils; crushing mint too hard makes it bitter.",
};

const char* const spanish[] = {
    "La palabra \"cocktail\" se definió en 1806 en un periódico de Nueva York: licor, azúcar, agua y amargo.",
    "Remover enfría un trago hecho solo de licores y lo deja transparente; agitarlo le mete aire y lo enturbia.",
    "Una Margarita clásica lleva tequila, jugo de lima y licor de naranja, y suele servirse con sal en el borde.",
    "El Mojito viene de Cuba: ron blanco, lima, azúcar, hierbabuena y agua con gas.",
    "El amargo de Angostura se elaboró por primera vez en 1824 en Angostura, Venezuela, hoy Ciudad Bolívar.",
    "El tequila se destila del agave azul, cultivado en regiones designadas de México como Jalisco.",
    "Agitar con hielo enfría el trago y a la vez lo diluye: esa agua forma parte de la receta.",
    "El bourbon debe hacerse en Estados Unidos con al menos un 51 por ciento de maíz y envejecerse en roble "
    "nuevo tostado.",
    "La Piña Colada es la bebida oficial de Puerto Rico desde 1978.",
    "Solo el vino espumoso de la región de Champagne, en Francia, puede venderse como Champagne.",
    "La ginebra debe su sabor principal a las bayas de enebro.",
    "Machacar presiona suavemente frutas o hierbas para soltar su jugo y sus aceites; aplastar la hierbabuena "
    "con fuerza la vuelve amarga.",
};

static_assert(std::size(english) == std::size(spanish));

QStringList to_list(const char* const (&facts)[12]) {
    QStringList list;
    for (const char* fact : facts) list.append(QString::fromUtf8(fact));
    return list;
}

}  // namespace

QStringList bar_facts(const QString& lang) { return lang == QLatin1String("es") ? to_list(spanish) : to_list(english); }

}  // namespace korvel::server
