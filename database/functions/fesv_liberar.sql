CREATE OR REPLACE FUNCTION fesv_liberar(p_tipodte text, p_serie text, p_numero integer) RETURNS void LANGUAGE sql AS $$
    UPDATE fesv_documentos SET sesion = NULL, reservahasta = NULL
     WHERE tipodte = p_tipodte AND serie = coalesce(p_serie, '') AND numero = p_numero AND sesion = fesv_sesion()
$$;
