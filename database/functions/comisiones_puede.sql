-- The right to make cuts: the cut option or the commissions desk the list of cuts opens from.
CREATE OR REPLACE FUNCTION comisiones_puede(p_usuario text, p_codigos text[]) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos p
                   WHERE p.idusuario = p_usuario AND p.idmenu = ANY (p_codigos) AND p.especial = '')
$$;
