#pragma once

// The program's linear program handed to GLPK, for the tests and benchmarks that compare against it.

#include "core/optimizer/optimierungsmodell.h"

#include <glpk.h>

#include <algorithm>
#include <vector>

namespace tarvelin {

/// GLPK's problem for the model: the rows lipid and protein fixed at the targets and the sum of the shares
/// fixed at 1, one column per model column from 0 to its share limit (fixed at 0 where the limit is not
/// positive), the residue as objective. The caller deletes it with glp_delete_prob.
inline glp_prob *glpkProblem(const Optimierungsmodell &mo, bool maximieren) {
    const int n = mo.AnzahlVariablen;
    glp_prob *lp = glp_create_prob();
    glp_set_obj_dir(lp, maximieren ? GLP_MAX : GLP_MIN);
    glp_add_rows(lp, 3);
    glp_set_row_bnds(lp, 1, GLP_FX, mo.Zielgehalt.wert(1), mo.Zielgehalt.wert(1));
    glp_set_row_bnds(lp, 2, GLP_FX, mo.Zielgehalt.wert(2), mo.Zielgehalt.wert(2));
    glp_set_row_bnds(lp, 3, GLP_FX, 1.0, 1.0);
    glp_add_cols(lp, n);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    for (int j = 1; j <= n; ++j) {
        const auto c = static_cast<std::size_t>(j);
        const double u = mo.MaxAnteil.wert(c) / 100.0;
        glp_set_col_bnds(lp, j, u > 0 ? GLP_DB : GLP_FX, 0.0, std::max(0.0, u));
        glp_set_obj_coef(lp, j, mo.Koeffizienten.wert(3, c));
        const double a[3] = {mo.Koeffizienten.wert(1, c), mo.Koeffizienten.wert(2, c), 1.0};
        for (int i = 1; i <= 3; ++i) {
            ia.push_back(i);
            ja.push_back(j);
            ar.push_back(a[i - 1]);
        }
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    return lp;
}

} // namespace tarvelin
