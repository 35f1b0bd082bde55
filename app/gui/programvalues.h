#pragma once

#include "app/core/grazingmodel.h"
#include "app/core/paddocktable.h"

#include <QString>

namespace tovel {

// The values the whole program shares for the run: the grazing model, the
// two paddock tables, the output mode of reports, the document paths, the
// page selectors and the value a cell held when its edit started.
struct ProgramValues
{
    int PARAM1 = 0; // number of command-line arguments: not 0 sends reports to the preview
    QString ARCHIVO_PDF;
    QString ARCHIVO_PDF2;
    QString ARCHIVO_MANUAL; // the user's manual, found as the two documents are
    double VALOR_CAMBIOS = 0;
    int FLAG_NOF = 1;
    int FLAG_HORAS = 1;
    int FLAG_FRANJA = 1;
    int FLAG_ROTATIVO = 1;
    GrazingModel model;
    // The line that names the farm on printouts, kept by the open plan;
    // empty while no plan that names its establishment is open.
    QString printedFarm;
    PaddockTable ADATOS_PARCELA_ROTATIVO_IGUAL;
    PaddockTable ADATOS_PARCELA_ROTATIVO_DIFERENTE;

    // The page selector of a page key ("NOF", "HORAS", "FRANJA", "ROTATIVO").
    int &selector(const QString &pageKey);
    // The paddock table of a rotational mode's page position (1 IGUAL, else
    // DIFERENTE).
    PaddockTable &paddockTable(int position);

    // The paddocks beyond a lowered paddock count, kept behind each table so
    // that raising the count brings them back, until a new table replaces it
    // or the plan is saved.
    PaddockTable equalSetAside;
    PaddockTable differentSetAside;
    PaddockTable &setAsidePaddocks(int position);
    // Puts a new table in place of a mode's and forgets what was set aside.
    void replacePaddockTable(int position, PaddockTable table);
};

ProgramValues &programValues();

inline constexpr const char *DATE_FORMAT = "dd/MM/yyyy";
inline constexpr const char *ARTICLES_FILE = "TOVEL_Articulos.pdf";
inline constexpr const char *EXAMPLES_FILE = "TOVEL_Ejemplos.pdf";
inline constexpr const char *MANUAL_FILE = "TOVEL_Manual.pdf";

// A document beside the program: the directory joined with the file name, in
// the platform's own path form.
QString documentPath(const QString &directory, const QString &fileName);

} // namespace tovel
