/*
 * Enters three of the counter's window classes in the shell's registry, each under its own class
 * name.
 */
#include "pos/registro.h"

#include "pos/frmadm_pos.h"
#include "pos/frmcat_pos.h"
#include "pos/frmmov_posretail.h"
#include "shell/registro.h"

namespace pos {

using shell::registrar;

void Registrar()
{
    registrar<frmMov_POSRetail>("frmMov_POSRetail");
    registrar<frmAdm_POS>("frmAdm_POS");
    registrar<frmCat_POSCon>("frmCat_POSCon");
}

}  // namespace pos
